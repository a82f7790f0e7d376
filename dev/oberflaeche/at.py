#!/usr/bin/python3
# Drives the running label program through AT-SPI: "at.py dump" prints what a screen reader
# sees, "at.py press NAME [ROLE [WINDOW]]" presses the named control (in the named window),
# "at.py folge SEKUNDEN" prints for that long what a screen reader is told as the focus and the
# selection move (keys typed meanwhile, for example with xdotool, move them).
import sys, time, pyatspi
def app():
    d = pyatspi.Registry.getDesktop(0)
    for a in d:
        if a and a.name and 'Varnelo' in a.name: return a
    return None
def walk(n, tiefe=0, maxtiefe=12, out=None):
    if n is None or tiefe > maxtiefe: return
    try:
        out.append((tiefe, n))
        for c in n: walk(c, tiefe+1, maxtiefe, out)
    except Exception: pass
def alle():
    out=[]; walk(app(), 0, 14, out); return out
def finde(name, rolle=None, fenster=None):
    wurzel = None
    if fenster:
        for t,n in alle():
            try:
                if n.name == fenster and n.getRoleName() in ('dialog','frame','alert'): wurzel = n
            except Exception: pass
    knoten = []
    if wurzel is not None: walk(wurzel, 0, 14, knoten)
    else: knoten = alle()
    for t,n in knoten:
        try:
            if n.name == name and (rolle is None or n.getRoleName() == rolle): return n
        except Exception: pass
    return None
def tue(n, aktion=0):
    n.queryAction().doAction(aktion)
cmd = sys.argv[1]
if cmd == 'dump':
    for t,n in alle():
        try:
            st = n.getState()
            if st.contains(pyatspi.STATE_SHOWING) or t < 3:
                print('  '*t + f'[{n.getRoleName()}] {n.name!r}')
        except Exception as e: pass
elif cmd == 'press':
    n = finde(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None, sys.argv[4] if len(sys.argv) > 4 else None)
    if not n: print('nicht gefunden'); sys.exit(1)
    tue(n); print('ok')
elif cmd == 'folge':
    import threading
    def gehoert(e):
        try:
            if e.type.startswith('focus'):
                print(f'Fokus: [{e.source.getRoleName()}] {e.source.name!r}', flush=True)
            elif e.type.startswith('object:state-changed:selected'):
                print(f'{"ausgewählt" if e.detail1 else "abgewählt"}: {e.source.name!r}', flush=True)
        except Exception: pass
    for art in ('focus:', 'object:state-changed:selected'):
        pyatspi.Registry.registerEventListener(gehoert, art)
    threading.Timer(float(sys.argv[2]), pyatspi.Registry.stop).start()
    pyatspi.Registry.start()

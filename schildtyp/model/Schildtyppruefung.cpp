// The checks of a label type before it is written or printed: every label on the sheet and
// apart from the others, every field and logo inside each label, no size of 0, no more than a
// label document holds. Each finding names what is at fault and by how much.
#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "schildtyp/model/Schildtyp.h"

namespace varnelo::schildtyp {
namespace {

using Art = Befund::Art;
using platform::Millimeter;

// Stored measures carry one decimal; sums of them may miss by a rounding step.
constexpr double toleranz = 1e-6;

std::string mm(double wert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", wert);
  std::string s = text;
  std::replace(s.begin(), s.end(), '.', ',');
  return s + " mm";
}

std::string nr(std::size_t i) { return std::to_string(i + 1); }

struct Rechteck {
  double x, y, w, h;
};
template <class Box>
Rechteck rechteck(const Box& b) {
  return {b.x.wert(), b.y.wert(), b.w.wert(), b.h.wert()};
}

// How far the box reaches past the frame (0 x 0 to breite x hoehe) and past which edge; 0 when
// it lies inside.
struct Ueberstand {
  double um = 0;
  const char* rand = "";
};
Ueberstand ueberstand(const Rechteck& r, double breite, double hoehe) {
  Ueberstand u;
  const std::pair<double, const char*> raender[] = {
      {-r.x, "linken"}, {-r.y, "oberen"}, {r.x + r.w - breite, "rechten"}, {r.y + r.h - hoehe, "unteren"}};
  for (const auto& [um, rand] : raender)
    if (um > toleranz && um > u.um) u = {um, rand};
  return u;
}

// How far two boxes overlap: the shorter way to move one off the other; 0 when apart.
double ueberlappung(const Rechteck& a, const Rechteck& b) {
  const double x = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const double y = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return x > toleranz && y > toleranz ? std::min(x, y) : 0;
}

class Pruefung {
 public:
  explicit Pruefung(const Schildtyp& typ) : typ_(typ) {}

  std::vector<Befund> ergebnis() {
    bogen();
    aufkleber();
    boxen(typ_.felder, "Feld", Art::FeldOhneGroesse, Art::FeldAusserhalb, &Befund::feld);
    boxen(typ_.logos, "Logo", Art::LogoOhneGroesse, Art::LogoAusserhalb, &Befund::logo);
    return std::move(befunde_);
  }

 private:
  Befund& melde(Art art, double um, std::string text) {
    Befund b{};
    b.art = art;
    b.um = um;
    b.text = std::move(text);
    befunde_.push_back(std::move(b));
    return befunde_.back();
  }

  // A size of 0 (or less) in width or height; true when there is one.
  bool ohneGroesse(const Rechteck& r, Art art, const std::string& wer) {
    if (r.w > toleranz && r.h > toleranz) return false;
    const bool breite = r.w <= toleranz;
    melde(art, breite ? r.w : r.h, wer + " hat die " + (breite ? "Breite " : "Höhe ") + mm(breite ? r.w : r.h) + ".");
    return true;
  }

  void zuViele(Art art, std::size_t anzahl, int hoechstens, const std::string& wer, const std::string& was) {
    if (anzahl <= static_cast<std::size_t>(hoechstens)) return;
    melde(art, static_cast<double>(anzahl) - hoechstens,
          wer + " hat " + std::to_string(anzahl) + " " + was + ", höchstens " + std::to_string(hoechstens) +
              " sind möglich.");
  }

  void bogen() {
    const Rechteck r{0, 0, typ_.breite.wert(), typ_.hoehe.wert()};
    flach_ = !ohneGroesse(r, Art::BogenOhneGroesse, "Der Bogen");
    const bool flach = flach_;
    if (typ_.ausrichtung != hochformat && typ_.ausrichtung != querformat)
      melde(Art::AusrichtungFalsch, 0,
            "Die Ausrichtung des Bogens ist " + std::to_string(typ_.ausrichtung) +
                ", möglich sind 1 (Hochformat) und 2 (Querformat).");
    else if (flach && typ_.quer() && r.w < r.h)
      melde(Art::AusrichtungFalsch, r.h - r.w,
            "Der Bogen ist als Querformat angegeben, aber " + mm(r.h - r.w) + " höher als breit.");
    else if (flach && !typ_.quer() && r.w > r.h)
      melde(Art::AusrichtungFalsch, r.w - r.h,
            "Der Bogen ist als Hochformat angegeben, aber " + mm(r.w - r.h) + " breiter als hoch.");
  }

  void aufkleber() {
    const auto& lagen = typ_.aufkleber;
    if (lagen.empty()) melde(Art::OhneAufkleber, 0, "Der Bogen hat kein Schild.");
    zuViele(Art::ZuVieleAufkleber, lagen.size(), maxAufkleber, "Der Bogen", "Schilder");
    for (std::size_t i = 0; i < lagen.size(); ++i) {
      const Rechteck r = rechteck(lagen[i]);
      if (ohneGroesse(r, Art::AufkleberOhneGroesse, "Schild " + nr(i))) {
        befunde_.back().aufkleber = static_cast<int>(i + 1);
        continue;
      }
      // On a sheet without a size every label would be off it: the sheet's finding says it.
      const Ueberstand u = flach_ ? ueberstand(r, typ_.breite.wert(), typ_.hoehe.wert()) : Ueberstand{};
      if (u.um > 0)
        melde(Art::AufkleberAusserhalb, u.um,
              "Schild " + nr(i) + " ragt " + mm(u.um) + " über den " + u.rand + " Rand des Bogens hinaus.")
            .aufkleber = static_cast<int>(i + 1);
      const double halb = std::min(r.w, r.h) / 2;
      if (typ_.ecke.wert() > halb + toleranz)
        melde(Art::EckeZuGross, typ_.ecke.wert() - halb,
              "Der Eckenradius " + mm(typ_.ecke.wert()) + " ist " + mm(typ_.ecke.wert() - halb) +
                  " größer als das halbe Schild " + nr(i) + ".")
            .aufkleber = static_cast<int>(i + 1);
      for (std::size_t j = i + 1; j < lagen.size(); ++j)
        if (const double um = ueberlappung(r, rechteck(lagen[j])); um > 0) {
          Befund& b = melde(Art::AufkleberUeberlappen, um,
                            "Schild " + nr(i) + " und Schild " + nr(j) + " überlappen sich um " + mm(um) + ".");
          b.aufkleber = static_cast<int>(i + 1);
          b.anderer = static_cast<int>(j + 1);
        }
    }
  }

  // Fields or logos: each with a size, inside every label (the label it leaves by the most
  // is named).
  template <class Box>
  void boxen(const std::vector<Box>& boxen, const std::string& wer, Art ohne, Art ausserhalb, int Befund::*nummer) {
    if constexpr (std::is_same_v<Box, Feld>) {
      if (boxen.empty()) melde(Art::OhneFeld, 0, "Das Schild hat kein Feld.");
      zuViele(Art::ZuVieleFelder, boxen.size(), maxFelder, "Das Schild", "Felder");
    } else {
      zuViele(Art::ZuVieleLogos, boxen.size(), maxLogos, "Das Schild", "Logos");
    }
    for (std::size_t k = 0; k < boxen.size(); ++k) {
      const Rechteck r = rechteck(boxen[k]);
      if (ohneGroesse(r, ohne, wer + " " + nr(k))) {
        befunde_.back().*nummer = static_cast<int>(k + 1);
        continue;
      }
      Ueberstand schlimmster;
      std::size_t bei = 0;
      for (std::size_t i = 0; i < typ_.aufkleber.size(); ++i) {
        // A label without a size has its own finding; every box would leave it.
        if (typ_.aufkleber[i].w.wert() <= toleranz || typ_.aufkleber[i].h.wert() <= toleranz) continue;
        const Ueberstand u = ueberstand(r, typ_.aufkleber[i].w.wert(), typ_.aufkleber[i].h.wert());
        if (u.um > schlimmster.um) {
          schlimmster = u;
          bei = i;
        }
      }
      if (schlimmster.um <= 0) continue;
      Befund& b = melde(ausserhalb, schlimmster.um,
                        wer + " " + nr(k) + " ragt " + mm(schlimmster.um) + " über den " + schlimmster.rand +
                            " Rand von Schild " + nr(bei) + " hinaus.");
      b.aufkleber = static_cast<int>(bei + 1);
      b.*nummer = static_cast<int>(k + 1);
    }
  }

  const Schildtyp& typ_;
  bool flach_ = true;  // the sheet has a width and a height
  std::vector<Befund> befunde_;
};

}  // namespace

std::vector<Befund> pruefeSchildtyp(const Schildtyp& typ) { return Pruefung(typ).ergebnis(); }

}  // namespace varnelo::schildtyp

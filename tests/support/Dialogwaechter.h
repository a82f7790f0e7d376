#pragma once
// Watchers that answer the modal dialogs a widget test opens, from inside their exec().
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace varnelo::test {

// Runs `handler` on the next modal dialog that appears (from inside its exec()).
void beiDialog(std::function<void(QWidget*)> handler);
// The same for the next modal dialog that `passt` accepts: a dialog still open from before (the
// one that opens the awaited one, say) is passed over however long it stays active.
void beiDialog(std::function<void(QWidget*)> handler, std::function<bool(QWidget*)> passt);
// Ends every watcher that still waits for a dialog, so that none outlives what it captured.
// A program folder calls it when it ends.
void keineDialogeMehr();

}  // namespace varnelo::test

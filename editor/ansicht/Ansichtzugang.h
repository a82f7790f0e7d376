#pragma once
// The label view draws itself; the accessibility bus learns from here what it shows: the
// sheet as a document, its labels as a list, each label's fields inside it.
namespace varnelo::editor {

class CKelvoView;

// Installs the accessibility description of the label view once per process.
void meldeAnsichtzugangAn();
// Tells a screen reader that the selected label or field changed (and moves its focus there
// while the view has the keyboard), and which labels' texts changed.
void meldeAuswahlUndTexte(CKelvoView& ansicht);
// The view just took the keyboard: the reader hears the sheet, then its current label or field.
void meldeAnsichtFokussiert(CKelvoView& ansicht);
// Drops the descriptions of the view's labels; called while the view still is whole.
void gibAnsichtzugangFrei(const CKelvoView& ansicht);

}  // namespace varnelo::editor

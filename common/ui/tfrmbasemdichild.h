#pragma once
// TfrmBaseMDIChild: the base of the windows that open inside the main window. Each class
// keeps its state, size and position in the user's settings file (group
// "Placement/<edition>/<class name>"), restored when first shown and saved when closed; a
// window created hidden is neither placed nor saved and lies off screen until its creator
// moves it. Closing frees the window.
#include "common/ui/tfrmbaseform.h"

namespace variz {

class TfrmBaseMDIChild : public TfrmBaseForm
{
public:
    // className: the window class's own name ("TfrmContab"), the key of its placement.
    TfrmBaseMDIChild(const QString& className, bool hidden, QWidget* owner = nullptr);
    ~TfrmBaseMDIChild() override;

    // The edition whose placements are used ("Variz", "Orlevo", "Rezu", "Dirodo", "Beach"):
    // the main window sets it at start-up.
    static void SetEdizione(const QString& edizione);
    static QString Edizione();
    // The user's settings file (tests point it elsewhere; empty restores the default).
    static QString FilePlacement();
    static void SetFilePlacement(const QString& path);
    // "Placement/<edition>/<class name>".
    QString GruppoPlacement() const;

    bool Hidden() const { return FHidden; }

protected:
    void FormCreate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SalvaPlacement();
    QString m_className;
    bool FHidden;
    bool m_salvata = true; // nothing to save until placed
};

} // namespace variz

#pragma once
// TAppsMenuStyle: the look of this workstation's toolbar and menus and its background
// picture, kept by the settings store (TParametriAzienda::InizializzaMenuStyle) and saved
// as workstation rows of PARAMETRI. The style folder holding the pictures lives under the
// program's writable data root, never under the current folder.
#include <QString>

namespace variz {

class TParametriAzienda;

// The visual styles of the toolbar and menus, by stored style number.
enum class TTMSStyle {
    tsOffice2003Blue, tsOffice2003Silver, tsOffice2003Olive, tsOffice2003Classic,
    tsOffice2007Luna, tsOffice2007Obsidian, tsOffice2007Silver
};

class TAppsMenuStyle
{
public:
    // The store whose workstation settings it reads and writes (not owned).
    explicit TAppsMenuStyle(TParametriAzienda& store);

    qint32 ToolbarStyle = 6;
    qint32 ToolbarStyleBorderColor = -16777205;
    qint32 ToolbarStyleRolloverColor = 16249843;
    qint32 MenuStyle = 6;
    qint32 MenuStyleFromColor = 536870911;
    qint32 MenuStyleToColor = 536870911;
    QString BackgroundImageName;
    QString DirectoryConfig;

    // Reads the seven H_ keys from the workstation settings (missing or non-numeric values
    // give the defaults) and creates the style folder when missing (a failure is ignored).
    void LoadParametri();
    // Writes the seven H_ keys, each also into the in-memory workstation list so that later
    // reads of this run see it. Database errors reach the caller.
    void SaveParametri();

    QString GetBackGroundImageFilePath() const;
    // A picture is named (not only blanks) and its file exists.
    bool BackGroundExists() const;
    static TTMSStyle GetTMSStyle(int style);
    // <writable data root>/Style.
    static QString StyleFolder();

private:
    TParametriAzienda& m_store;
};

} // namespace variz

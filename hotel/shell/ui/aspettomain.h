#pragma once
// TAspettoMain: how the main window looks and speaks. At start it applies the ribbon's look
// settings, the user's ribbon layout ("ConfRibbon.txt"), touch mode, the application style
// and the language table ("Lingua.sib"); its "Opzioni" page of the ribbon carries the look
// lists, the language and the application style, each change written at once. It also shows
// the tray notices and the long part of hints in the status bar.
#include "hotel/shell/look/ribbonfiles.h"
#include "hotel/shell/look/ribbonlook.h"
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QMainWindow;

namespace variz {

class TAvvioVariz;
class TRibbon;

namespace shell {

class TAspettoMain : public QObject
{
    Q_OBJECT
public:
    TAspettoMain(QMainWindow& finestra, TRibbon& ribbon, QLabel& pannelloSuggerimenti, const TAvvioVariz& avvio);
    ~TAspettoMain() override;

    // Start-up steps (also run by the constructor, in this order).
    void CaricaConfigurazioneRibbon();
    void CaricaLingua();

    const TRibbonLook& Look() const { return *m_look; }
    const TTabellaLingue& Lingue() const { return m_lingue; }
    bool TouchMode() const { return m_touch; }

    void CambiaLingua(int lingua);
    void CambiaStileApplicazione(const QString& stile);
    void ImpostaTouchMode(bool touch);
    // Stores the ribbon's current layout (the customisation menu calls it when closed).
    void SalvaLayout();
    // Translates the texts of a window from the kept table (windows opened after the start).
    void Traduci(QObject* radice) const;

    // A balloon of the tray icon (5 s); without a system tray the text goes to the status bar.
    void ShowTrayIconInfo(const QString& titolo, const QString& messaggio,
                          QSystemTrayIcon::MessageIcon tipo = QSystemTrayIcon::Information);

    QComboBox* cbRibbonStyle = nullptr;
    QComboBox* cbColorScheme = nullptr;
    QComboBox* cbColorSchemeAccent = nullptr;
    QComboBox* cbScreenTipStyle = nullptr;
    QComboBox* cbxLingua = nullptr;
    QComboBox* cbxStileApplicazione = nullptr;
    QCheckBox* btnTouchMode = nullptr;
    QLabel* lbColorSchemeAccent = nullptr;
    // The look lists stand on the page only for the looks with an options page (Office 2013,
    // 2016, 2016 Tablet); the others show the "Options" button, which opens the dialog.
    QWidget* bvtsOptions = nullptr;
    QPushButton* btnOptions = nullptr;
    void btnOptionsClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* creaPagina();
    void popolaListe();
    void applicaAlRibbon();
    void scrivi(const QString& chiave, const QString& valore);

    QMainWindow& m_finestra;
    TRibbon& m_ribbon;
    QLabel& m_pannello;
    const TAvvioVariz& m_avvio;
    std::unique_ptr<TRibbonLook> m_look;
    TTabellaLingue m_lingue;
    QSystemTrayIcon* m_tray = nullptr;
    bool m_touch = true;
    bool m_riempiendo = false;
    QString m_testoStampeVarie;
};

} // namespace shell
} // namespace variz

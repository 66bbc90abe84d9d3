#pragma once
// TImageBrowserModel: the pictures of a folder for TfrmImageBrowser (a room's pictures):
// by kind in a fixed order (bitmaps, JPEG, GIF, PNG, icons), only the kinds of the mask; the
// window loads with bitmaps, JPEG and GIF. Extensions match without regard to case, as they
// do on the file systems where the pictures are usually copied from.
#include <QString>
#include <QStringList>

namespace variz {

class TImageBrowserModel
{
public:
    enum Tipo : unsigned { tiBMP = 1u << 0, tiJPG = 1u << 1, tiGIF = 1u << 2, tiPNG = 1u << 3, tiICO = 1u << 4 };
    static constexpr unsigned MaschereFinestra = tiBMP | tiJPG | tiGIF;

    explicit TImageBrowserModel(const QString& cartella) : FPath(cartella) {}

    QString FPath;

    // The files' full names, kind by kind, each kind in name order; empty for a missing
    // folder.
    QStringList CaricaImmagini(unsigned maschera = MaschereFinestra) const;

    // "Note Camera: " and the text, or empty (the note stays hidden) for a blank text.
    static QString TestoNota(const QString& nota);

    // The folder of a room's pictures: the documents folder, "Camere", the room number.
    static QString CartellaCamera(const QString& cartellaDocumenti, int camera);
    static QString TitoloCamera(int camera) { return QStringLiteral("Immagini per Camera %1").arg(camera); }
    static QString DettaglioTitolo() { return QStringLiteral("Cliccare sulle miniature per ingrandirle"); }
};

} // namespace variz

#pragma once
// ReportLayout: a band report's design, kept as a readable JSON file of our own
// ("format": "variz-report", "version": 1). Lengths are millimetres from the band's top
// left corner; fonts are in points. See docs/reports.md for the file format.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace variz {

struct ReportFont
{
    QString family = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class ReportItemKind { Text, Picture, Barcode, QrCode, Line, Frame };
enum class ReportAlign { Left, Center, Right };

// One object of a band. Texts mix literal text with [expressions] (reportexpression.h);
// barcodes and QR codes encode their text, evaluated the same way.
struct ReportItem
{
    ReportItemKind kind = ReportItemKind::Text;
    double x = 0, y = 0, width = 0, height = 0;
    QString text;
    QString format;            // number pattern for the numbers of the text ("#,##0.00")
    ReportAlign align = ReportAlign::Left;
    bool wrap = false;         // breaks at blanks over several lines, the band grows to fit
    ReportFont font;
    QByteArray picture;        // a picture's file bytes (PNG, JPEG, BMP)
    double lineWidth = 0.2;    // lines and frames
    QString name;              // optional: the name a row hook looks the item up by
    bool visible = true;
    bool inverse = false;      // texts: white on a black box
};

struct ReportBand
{
    double height = 0;
    std::vector<ReportItem> items;
    QString name;              // optional: the name a row hook looks the band up by
    bool visible = true;
    bool isEmpty() const { return height <= 0 && items.empty(); }
    // The first item of that name (without regard to case); null when none.
    ReportItem* item(const QString& itemName);
};

// A group over the master rows: a new group starts where the field's value changes.
struct ReportGroup
{
    QString field;
    ReportBand header;
    ReportBand footer;
};

// Rows of a second source under each master row, matched on the link fields.
struct ReportDetail
{
    QString source;
    QStringList masterFields;
    QStringList detailFields;
    ReportBand header;
    ReportBand band;
    ReportBand footer;
};

struct ReportLayout
{
    static constexpr int CurrentVersion = 1;

    QString name;
    // Page: A4 210 x 297 mm unless given; margins in mm.
    double pageWidth = 210, pageHeight = 297;
    double marginLeft = 10, marginTop = 10, marginRight = 10, marginBottom = 10;
    // Margins fixed by the layout: the list-report base leaves them alone.
    bool fixedMargins = false;
    bool headerOnFirstPage = true;
    bool footerOnLastPage = true;

    ReportBand title;       // first page only, under the page header
    ReportBand pageHeader;
    ReportBand pageFooter;
    ReportBand summary;     // after the last row, on the last page

    QString masterSource;   // the source whose rows drive the report
    std::vector<ReportGroup> groups; // outermost first
    ReportBand master;
    // Bands printed under the master band for every master row ("child" bands).
    std::vector<ReportBand> masterChildren;
    std::optional<ReportDetail> detail;

    // The first item of that name in any band; null when none.
    ReportItem* findItem(const QString& itemName);

    // Raises Exception ("Layout di report non valido: ...") on a file that is not a layout
    // of ours or of a later version.
    static ReportLayout fromJson(const QByteArray& json);
    QByteArray toJson() const;
};

// A text item at (x, y) of the given size (millimetres), in a font of the given points.
ReportItem ReportText(double x, double y, double width, double height, const QString& text,
                      ReportAlign align = ReportAlign::Left, double points = 8, bool bold = false);
// A line from (x, y) over width and height (a horizontal line has height 0).
ReportItem ReportLine(double x, double y, double width, double height = 0);

} // namespace variz

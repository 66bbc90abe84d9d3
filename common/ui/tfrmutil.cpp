#include "common/ui/tfrmutil.h"
#include "common/ui/yellowfocus.h"
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

namespace variz {

namespace {
constexpr int kDesignWidth = 153;
constexpr int kHeight = 73;
constexpr int kMinWidth = 161;        // the window never gets narrower than this
constexpr int kNarrowEdit = 145;      // an edit narrower than this keeps the minimum width
constexpr int kMaxLetters = 61;
constexpr int kDefaultMaxLength = 8;
constexpr int kMargin = 8;
constexpr int kCancelFromRight = 81;
constexpr int kButtonWidth = 73;
constexpr int kButtonHeight = 25;

QString ascii_upper(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return out;
}
} // namespace

TfrmUtil::TfrmUtil(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    const QString hint = QStringLiteral("Inserisci un valore e premi <INVIO>");
    setToolTip(hint);
    setStatusTip(hint);

    txtUtil = new QLineEdit(this);
    txtUtil->setMaxLength(kDefaultMaxLength);
    PaintYellowOnFocus(txtUtil);
    connect(txtUtil, &QLineEdit::textEdited, this, &TfrmUtil::txtUtilEdited);

    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setDefault(true);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    txtUtil->setGeometry(kMargin, kMargin, kDesignWidth - 2 * kMargin, txtUtil->sizeHint().height());
    btnOk->setGeometry(kMargin, kHeight - kButtonHeight - kMargin, kButtonWidth, kButtonHeight);
    btnAnnulla->setGeometry(kDesignWidth - kCancelFromRight, kHeight - kButtonHeight - kMargin,
                            kButtonWidth, kButtonHeight);
    setFixedSize(kDesignWidth, kHeight);
}

void TfrmUtil::Prepara(const QString& caption, const QString& value, int maxLength, int options)
{
    setWindowTitle(caption);
    const int letters = std::min(maxLength + 1, kMaxLetters);
    const int editWidth = letters * QFontMetrics(font()).horizontalAdvance(u'A');
    txtUtil->resize(editWidth, txtUtil->height());
    txtUtil->setMaxLength(maxLength > 0 ? maxLength : 32767);
    txtUtil->setText(value);
    m_tag = options & 0x7F;
    txtUtil->setEchoMode((options & 0x80) ? QLineEdit::Password : QLineEdit::Normal);

    const int width = editWidth < kNarrowEdit ? kMinWidth : editWidth + 2 * kMargin;
    setFixedSize(width, kHeight);
    btnAnnulla->move(width - kCancelFromRight, btnAnnulla->y());
}

void TfrmUtil::txtUtilEdited(const QString& text)
{
    if (m_tag != 1)
        return;
    const QString upper = ascii_upper(text);
    if (upper == text)
        return;
    const int cursor = txtUtil->cursorPosition();
    txtUtil->setText(upper);
    txtUtil->setCursorPosition(cursor);
}

} // namespace variz

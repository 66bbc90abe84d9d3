#pragma once
// The one-line value input: an edit sized for the expected text, OK and Cancel. Tag 1 on
// the edit turns the letters a-z into capitals as they are typed; the edit turns yellow
// while it has the focus.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace variz {

class TfrmUtil : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUtil(QWidget* owner = nullptr);

    // Caption, value, limit and options of an input: the edit is widened for maxLength + 1
    // letters "A" (at most 61), the low seven bits of options become the edit's tag and
    // bit 7 (128) masks every character with an asterisk.
    void Prepara(const QString& caption, const QString& value, int maxLength, int options);
    int Tag() const { return m_tag; }

    QLineEdit* txtUtil = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;

private:
    void txtUtilEdited(const QString& text);

    int m_tag = 0;
};

} // namespace variz

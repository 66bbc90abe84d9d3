#include "hotel/frontoffice/dialogs/ui/strumentifinestre.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include <QLocale>

namespace variz {

QDoubleSpinBox* NuovoCampoImporto(QWidget* parent)
{
    auto* e = new QDoubleSpinBox(parent);
    e->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    e->setDecimals(2);
    e->setRange(-999999999.99, 999999999.99);
    e->setAlignment(Qt::AlignRight);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    e->setGroupSeparatorShown(true);
    return e;
}

Currency ImportoDi(const QDoubleSpinBox* edit)
{
    return Currency::fromDouble(edit->value());
}

void ImpostaImporto(QDoubleSpinBox* edit, Currency value)
{
    edit->setValue(value.toDouble());
}

bool EseguiMostrandoErrori(const std::function<void()>& azione)
{
    try {
        azione();
        return true;
    } catch (const Exception& e) {
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}

} // namespace variz

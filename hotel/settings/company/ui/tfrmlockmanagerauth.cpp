#include "hotel/settings/company/ui/tfrmlockmanagerauth.h"
#include "common/core/prompt.h"
#include "common/ui/yellowfocus.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace variz {

TfrmLockManagerAuth::TfrmLockManagerAuth(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setWindowTitle(TLockManagerAuth::Caption());
    lblMessaggio = new QLabel(TLockManagerAuth::Explanation(), this);
    lblMessaggio->setWordWrap(true);
    cbxOperatore = new QComboBox(this); // its own entries only
    txtPassword = new QLineEdit(this);
    txtPassword->setEchoMode(QLineEdit::Password);
    PaintYellowOnFocus(cbxOperatore);
    PaintYellowOnFocus(txtPassword);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setDefault(true);
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setAutoDefault(false);
    connect(btnOk, &QPushButton::clicked, this, &TfrmLockManagerAuth::btnOkClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Operatore:"), cbxOperatore);
    form->addRow(QStringLiteral("Password:"), txtPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);
    auto* root = new QVBoxLayout(this);
    root->addWidget(lblMessaggio);
    root->addLayout(form);
    root->addLayout(buttons);
    setMinimumWidth(380);
}

bool TfrmLockManagerAuth::Authorize(Connection& config, const QStringList& operators)
{
    m_config = &config;
    m_operators = operators;
    cbxOperatore->clear();
    cbxOperatore->addItems(operators);
    txtPassword->clear();
    return exec() == QDialog::Accepted;
}

void TfrmLockManagerAuth::btnOkClick()
{
    if (m_config && cbxOperatore->currentIndex() >= 0
        && TLockManagerAuth::CheckCredentials(*m_config, m_operators, cbxOperatore->currentText(), txtPassword->text())) {
        accept();
        return;
    }
    MessageDlgBeep(TLockManagerAuth::WrongCredentials(), MsgDlgType::Error, mbOK);
}

} // namespace variz

#pragma once
// TfrmLockManagerAuth: the window that asks for a user entitled to override a refused record
// lock. The check of the credentials is TLockManagerAuth's; a wrong pair shows "Utente o
// password non corretti." and the window stays open until valid credentials or "Annulla".
#include "hotel/settings/company/lockmanagerauth.h"
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace variz {

class TfrmLockManagerAuth : public QDialog, public ILockManagerAuth
{
    Q_OBJECT
public:
    explicit TfrmLockManagerAuth(QWidget* owner = nullptr);

    bool Authorize(Connection& config, const QStringList& operators) override;

    QLabel* lblMessaggio = nullptr;
    QComboBox* cbxOperatore = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnulla = nullptr;

private:
    void btnOkClick();

    Connection* m_config = nullptr;
    QStringList m_operators;
};

} // namespace variz

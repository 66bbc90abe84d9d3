#include "hotel/settings/login/logincaptions.h"
#include "common/sys/version.h"

namespace variz {

std::optional<TLoginCaptions> LoginCaptions(int lingua)
{
    switch (lingua) {
    case 1:
    case 9:
        return TLoginCaptions{"Caricamento in corso...", "Database:", "Password:", "User:", "Annulla", "Accedi"};
    case 2:
        return TLoginCaptions{"Loading ...", "Company:", "Password:", "Operator:", "Cancel", "Ok"};
    case 3:
        return TLoginCaptions{"Chargement en cours ...", "Société:", "Mot de passe:", "Opérateur:", "Résilier", "Ok"};
    case 4:
        return TLoginCaptions{"Wird geladen ...", "Firma:", "Passwort:", "Betreiber:", "Stornieren", "Ok"};
    case 5:
        return TLoginCaptions{"Loading ...", "Компания:", "Пароль:", "Оператор:", "Отменить", "Хорошо"};
    case 6:
        return TLoginCaptions{"加载中...", "公司名称：", "密码：", "运营商：", "取消", "行"};
    case 7:
        return TLoginCaptions{"Cargando ...", "Empresa:", "Contraseña:", "Operador:", "Cancelar", "Ok"};
    case 8:
        return TLoginCaptions{"Ładowanie ...", "Firma:", "Hasło:", "Operator:", "Anulować", "Ok"};
    default:
        return std::nullopt;
    }
}

QString LoginVersionLabel(const QString& versionString)
{
    if (!versionString.isEmpty())
        return QStringLiteral("<P align=\"center\">%1 64 bit</P>").arg(versionString);
    return QStringLiteral("<P align=\"center\">v%1 64 bit</P>").arg(GetAppVersion(QStringLiteral("%d.%d.%.2d")));
}

} // namespace variz

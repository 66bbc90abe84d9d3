#pragma once
// SettingsFixture: a configuration database made by the schema updater (company "AZIENDA",
// workstation "POSTAZIONE1"), with helpers that put settings rows, destinations, bindings
// and printers in it.
#include "common/db/statement.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QString>

namespace variz::test {

class SettingsFixture : public ConfigurationDbFixture
{
protected:
    static QString company() { return QStringLiteral("AZIENDA"); }
    static QString host() { return QStringLiteral("POSTAZIONE1"); }

    // A PARAMETRI row; a null Variant for a null company or workstation.
    void putParam(const Variant& azienda, const Variant& postazione, const QString& key, const Variant& value)
    {
        Statement st(conn(), QStringLiteral(
            "INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) VALUES (:A, :P, :K, :V)"));
        st.setParam(QStringLiteral("A"), azienda);
        st.setParam(QStringLiteral("P"), postazione);
        st.setParam(QStringLiteral("K"), key);
        st.setParam(QStringLiteral("V"), value);
        st.execute();
    }
    void putCompany(const QString& key, const Variant& value) { putParam(company(), Variant::null(), key, value); }
    void putWorkstation(const QString& key, const Variant& value) { putParam(company(), host(), key, value); }

    // The minimal rows a store needs to load.
    void seedMinimal()
    {
        putCompany(QStringLiteral("HR_Base"), QStringLiteral("si"));
        putWorkstation(QStringLiteral("P_Base"), QStringLiteral("si"));
    }

    Variant value(const Variant& azienda, const Variant& postazione, const QString& key)
    {
        QString sql = QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_PARAMETRO = :K AND ");
        sql += azienda.isNull() ? QStringLiteral("ID_AZIENDA IS NULL") : QStringLiteral("ID_AZIENDA = :A");
        sql += postazione.isNull() ? QStringLiteral(" AND ID_POSTAZIONE IS NULL") : QStringLiteral(" AND ID_POSTAZIONE = :P");
        Statement st(conn(), sql);
        st.setParam(QStringLiteral("K"), key);
        if (!azienda.isNull())
            st.setParam(QStringLiteral("A"), azienda);
        if (!postazione.isNull())
            st.setParam(QStringLiteral("P"), postazione);
        st.execute();
        return st.hasRow() ? st.field(0) : Variant();
    }
    int countKey(const QString& key)
    {
        return conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM PARAMETRI WHERE ID_PARAMETRO = ?"), {key}).toInt();
    }
};

} // namespace variz::test

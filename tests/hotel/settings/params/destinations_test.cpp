#include "common/core/errors.h"
#include "hotel/settings/params/configabbinamenti.h"
#include "hotel/settings/params/confstampanti.h"
#include "hotel/settings/params/destinazione.h"
#include "hotel/settings/params/parametriazienda.h"
#include "settingsfixture.h"

using namespace variz;

namespace {

class DestinationsTest : public test::SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        conn().executeImmediate(QStringLiteral(
            "INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE) VALUES (1, 'Bar')"));
        conn().executeImmediate(QStringLiteral(
            "INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE) VALUES (2, 'Cucina')"));
        conn().executeImmediate(QStringLiteral(
            "INSERT INTO DESTINAZIONI (CODICE, DESCRIZIONE) VALUES (3, 'Pizzeria')"));
        bind(host(), QStringLiteral("Bar"), QStringLiteral("P1"), QStringLiteral("A4"), {}, {}, 0);
        bind(host(), QStringLiteral("Bar"), QStringLiteral("P2"), QString(), QStringLiteral("Comanda.frf"), {}, 1);
        bind(host(), QStringLiteral("Cucina"), QStringLiteral("P1"), QStringLiteral("A5"), {}, QStringLiteral("KM1"), 0);
        bind(host(), QStringLiteral("Pizzeria"), QStringLiteral("P3"), QStringLiteral("A5"), {}, QStringLiteral("   "), 0);
        bind(QStringLiteral("ALTRA"), QStringLiteral("Bar"), QStringLiteral("PX"), {}, {}, {}, 0);
    }

    void bind(const QString& ws, const QString& dest, const QString& printer, const QString& paper,
              const QString& comande, const QString& monitor, int globale)
    {
        Statement st(conn(), QStringLiteral(
            "INSERT INTO ABBINAMENTI (POSTAZIONE, DESTINAZIONE, STAMPANTE, FORMATO_CARTA_REPORT, REPORT_COMANDE,\n"
            " KITCHEN_MONITOR, COMANDA_GLOBALE) VALUES (:W, :D, :S, :F, :R, :K, :G)"));
        st.setParam(QStringLiteral("W"), ws);
        st.setParam(QStringLiteral("D"), dest);
        st.setParam(QStringLiteral("S"), printer);
        st.setParam(QStringLiteral("F"), paper.isNull() ? Variant::null() : Variant(paper));
        st.setParam(QStringLiteral("R"), comande.isNull() ? Variant::null() : Variant(comande));
        st.setParam(QStringLiteral("K"), monitor.isNull() ? Variant::null() : Variant(monitor));
        st.setParam(QStringLiteral("G"), globale);
        st.execute();
    }
};

TEST_F(DestinationsTest, DestinationList)
{
    const TDestinazione d(conn());
    EXPECT_EQ(d.p_ListDestinazioni, (QStringList{QStringLiteral("1=Bar"), QStringLiteral("2=Cucina"), QStringLiteral("3=Pizzeria")}));
    EXPECT_EQ(d.GetDescFromId(2), QStringLiteral("Cucina"));
    EXPECT_EQ(d.GetDescFromId(9), QString());
    EXPECT_EQ(d.GetIdFromDesc(QStringLiteral("Pizzeria")), 3);
    try {
        d.GetIdFromDesc(QStringLiteral("bar"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Destinazione \"bar\" sconosciuta!"));
    }
}

TEST_F(DestinationsTest, BindingsOfThisWorkstation)
{
    const TConfigAbbinamenti b(host(), conn());
    ASSERT_EQ(b.p_ListaAbbinamenti.size(), 4u);
    // The last binding of a destination answers; names compare exactly.
    EXPECT_EQ(b.GetPrintFromDest(QStringLiteral("Bar")), QStringLiteral("P2"));
    EXPECT_EQ(b.GetPrintFromDest(QStringLiteral("bar")), QString());
    EXPECT_TRUE(b.GetComandaGlobale(QStringLiteral("Bar")));
    EXPECT_FALSE(b.GetComandaGlobale(QStringLiteral("Cucina")));
    EXPECT_FALSE(b.GetEscludiDaComGlob(QStringLiteral("Nessuna")));
    // Paper: the binding's even when empty; the default without binding.
    EXPECT_EQ(b.GetPaperParam(QStringLiteral("Bar"), QStringLiteral("Formato_HRP5")), QString());
    EXPECT_EQ(b.GetPaperParam(QStringLiteral("Cucina"), QStringLiteral("Formato_HRP5")), QStringLiteral("A5"));
    EXPECT_EQ(b.GetPaperParam(QStringLiteral("Nessuna"), QStringLiteral("Formato_HRP5")), QStringLiteral("Formato_HRP5"));
    // Layouts: the default for an empty layout, no binding, or a kind outside the list.
    EXPECT_EQ(b.GetReportParam(QStringLiteral("Bar"), rComande, QStringLiteral("d")), QStringLiteral("Comanda.frf"));
    EXPECT_EQ(b.GetReportParam(QStringLiteral("Cucina"), rComande, QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(b.GetReportParam(QStringLiteral("Bar"), 99, QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(b.GetReportParam(QStringLiteral("Nessuna"), rRF, QStringLiteral("Ricevuta.frf")), QStringLiteral("Ricevuta.frf"));
    EXPECT_EQ(b.GetKitchenMonitorFromDest(QStringLiteral("Cucina")), QStringLiteral("KM1"));

    EXPECT_EQ(b.GetDestFromPrinter(QStringLiteral("P1")), QStringLiteral(" Bar,  Cucina"));
    EXPECT_EQ(b.GetDestFromPrinter(QStringLiteral("KM1")), QStringLiteral(" Cucina"));
    EXPECT_EQ(b.GetDestFromPrinter(QStringLiteral("p1")), QString());
}

TEST_F(DestinationsTest, DocumentKindKeys)
{
    EXPECT_EQ(TConfigAbbinamenti::GetDestParamName(sFatture, false), QStringLiteral("H_Stampe_FattureRicevute"));
    EXPECT_EQ(TConfigAbbinamenti::GetDestParamName(sFatture, true), QStringLiteral("H_Stampe_RichiedereFattureRicevute"));
    for (const bool ask : {false, true}) {
        EXPECT_EQ(TConfigAbbinamenti::GetDestParamName(sListaRist, ask), QStringLiteral("R_Stampe_ListaPiatti"));
        EXPECT_EQ(TConfigAbbinamenti::GetDestParamName(sAsportoRist, ask), QStringLiteral("R_Stampe_ConsegneAsporto"));
        EXPECT_EQ(TConfigAbbinamenti::GetDestParamName(sFattureBeach, ask), QStringLiteral("S_Stampe_FattureRicevute"));
        EXPECT_EQ(TConfigAbbinamenti::GetDestParamName(15, ask), QString());
    }
    EXPECT_EQ(TConfigAbbinamenti::GetDestParamName(sVariBeauty, true), QStringLiteral("B_Stampe_RichiedereTabulati"));
    EXPECT_EQ(TConfigAbbinamenti::GetCheckDestParamName(0), QStringLiteral("H_Stampe_RichiedereFatture"));
    EXPECT_EQ(TConfigAbbinamenti::GetCheckDestParamName(6), QString());
    EXPECT_EQ(TConfigAbbinamenti::GetCheckDestParamName(10), QStringLiteral("R_Stampe_Allineamento"));
    EXPECT_EQ(TConfigAbbinamenti::GetCheckDestParamName(11), QString());
}

TEST_F(DestinationsTest, PrinterConfigurations)
{
    conn().executeImmediate(QStringLiteral(
        "INSERT INTO STAMPANTI (POSTAZIONE, NOME, GRASSETTO_ON, PICA, MARGINE_SINISTRO, CSTYPE)\n"
        "VALUES ('POSTAZIONE1', 'Epson', ASCII_CHAR(27) || 'E', '', 12, 3)"));
    conn().executeImmediate(QStringLiteral(
        "INSERT INTO STAMPANTI (POSTAZIONE, NOME, CSTYPE) VALUES ('POSTAZIONE1', 'Laser', NULL)"));
    conn().executeImmediate(QStringLiteral(
        "INSERT INTO STAMPANTI (POSTAZIONE, NOME, CSTYPE) VALUES ('ALTRA', 'Altrove', 1)"));
    const TConfStampanti p(conn(), host());
    EXPECT_EQ(p.Names(), (QStringList{QStringLiteral("Epson"), QStringLiteral("Laser")}));
    EXPECT_EQ(p.GetCSTYPE(QStringLiteral("EPSON")), 3);
    EXPECT_EQ(p.GetCSTYPE(QStringLiteral("Laser")), 0);
    EXPECT_EQ(p.GetStringValues(QStringLiteral("Epson"), QStringLiteral("GRASSETTO_ON"), QStringLiteral("x")), QStringLiteral("2769"));
    EXPECT_EQ(p.GetStringValues(QStringLiteral("Epson"), QStringLiteral("PICA"), QStringList{QStringLiteral("27"), QStringLiteral("80")}),
              QStringLiteral("2780"));
    EXPECT_EQ(p.GetStringValues(QStringLiteral("Epson"), QStringLiteral("MARGINE_SINISTRO"), QStringLiteral("10")), QStringLiteral("12"));
    EXPECT_EQ(p.GetStringValues(QStringLiteral("Epson"), QStringLiteral("MARGINE_DESTRO"), QStringLiteral("10")), QString());
    try {
        p.GetCSTYPE(QStringLiteral("Altrove"));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("La stampante Altrove non è stata trovata fra quelle disponibili per questa postazione"));
    }
    EXPECT_EQ(GetCharCodes(QString(QChar(27)) + QChar(15)), (QStringList{QStringLiteral("27"), QStringLiteral("15"), {}, {}, {}}));
}

TEST_F(DestinationsTest, StoreAnswersKitchenMonitors)
{
    seedMinimal();
    TParametriAzienda::Options o;
    o.postazione = host();
    const TParametriAzienda store(company(), conn(), o);
    EXPECT_TRUE(store.IsDestKitchenMonitor(2));
    EXPECT_FALSE(store.IsDestKitchenMonitor(3));  // a monitor name of blanks
    EXPECT_FALSE(store.IsDestKitchenMonitor(1));
    EXPECT_FALSE(store.IsDestKitchenMonitor(42));
    EXPECT_EQ(store.Abbinamenti().p_ListaAbbinamenti.size(), 4u);
    EXPECT_EQ(store.Destinazioni().p_ListDestinazioni.size(), 3);
}

} // namespace

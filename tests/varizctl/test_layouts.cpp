// layout-list, layout-get, layout-put and report-pdf: report layouts from the command line.
#include "ctlfixture.h"

namespace variz::test {
namespace {

const QByteArray Layout = R"({"format": "variz-report", "version": 1, "masterSource": "Righe",
  "master": {"height": 5, "items": [{"type": "text", "width": 100, "height": 5, "text": "riga [VOCE]"}]}})";

class LayoutCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        db = copyOf(DatabaseKind::Cfg);
        open(db)->executeImmediate(QStringLiteral("DELETE FROM DBFILESYSTEM"));
        write(QStringLiteral("modello.vrp"), Layout);
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    CtlRun run(const QString& command, QStringList args)
    {
        return ctl(QStringList{command, QStringLiteral("--db"), db, QStringLiteral("--company"), QStringLiteral("Lido")}
                   + args);
    }

    QString db;
};

TEST_F(LayoutCtl, CompanyAndWorkstationLayoutsOfOneNameListedOtherWorkstationsHidden)
{
    const QString file = path(QStringLiteral("modello.vrp"));
    const auto ws = [](const char* w) { return QStringList{QStringLiteral("--workstation"), QLatin1String(w)}; };
    const struct
    {
        QStringList args;
        int code;
        QString out;
    } puts[] = {
        {{file, QStringLiteral("Ricevuta")}, 0, QStringLiteral("(A) Ricevuta\n")},
        {ws("3") + QStringList{QStringLiteral("--local"), file, QStringLiteral("Ricevuta")}, 0,
         QStringLiteral("(P) Ricevuta\n")},
        {ws("9") + QStringList{QStringLiteral("--local"), file, QStringLiteral("Altrui")}, 0,
         QStringLiteral("(P) Altrui\n")},
        // Forbidden characters dropped from the name.
        {{file, QStringLiteral("a/b:c")}, 0, QStringLiteral("(A) abc\n")},
        // An existing one only with --force.
        {{file, QStringLiteral("Ricevuta")}, 1, {}},
        {{QStringLiteral("--force"), file, QStringLiteral("Ricevuta")}, 0, QStringLiteral("(A) Ricevuta\n")},
        // A workstation layout needs the workstation; a name of forbidden characters only.
        {{QStringLiteral("--local"), file, QStringLiteral("X")}, 2, {}},
        {{file, QStringLiteral("/:*")}, 1, {}},
    };
    for (const auto& p : puts) {
        SCOPED_TRACE(p.args.join(u' ').toStdString());
        const CtlRun r = run(QStringLiteral("layout-put"), p.args);
        EXPECT_EQ(r.code, p.code) << r;
        EXPECT_EQ(r.out, p.out) << r;
    }
    const CtlRun existing = run(QStringLiteral("layout-put"), {file, QStringLiteral("Ricevuta")});
    EXPECT_TRUE(existing.err.contains(QStringLiteral("Il DBFile specificato esiste già: si desidera sovrascriverlo?")))
        << existing;

    const CtlRun list = run(QStringLiteral("layout-list"), ws("3"));
    EXPECT_EQ(list.code, 0) << list;
    EXPECT_EQ(list.out, QStringLiteral("(A) Ricevuta\n(A) abc\n(P) Ricevuta\n")) << list;

    // Not a layout of ours: refused before the store.
    write(QStringLiteral("altro.fr3"), "<TfrxReport/>");
    const CtlRun foreign = run(QStringLiteral("layout-put"), {path(QStringLiteral("altro.fr3")), QStringLiteral("X")});
    EXPECT_EQ(foreign.code, 1) << foreign;
    EXPECT_TRUE(foreign.err.contains(QStringLiteral("Layout di report non valido"))) << foreign;
}

TEST_F(LayoutCtl, GetAndPdfOfAStoredLayoutAndTheirFailures)
{
    ASSERT_EQ(run(QStringLiteral("layout-put"), {path(QStringLiteral("modello.vrp")), QStringLiteral("Lista")}).code, 0);
    const CtlRun get = run(QStringLiteral("layout-get"), {QStringLiteral("(A) Lista"), path(QStringLiteral("back.vrp"))});
    ASSERT_EQ(get.code, 0) << get;
    QFile back(path(QStringLiteral("back.vrp")));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), Layout);

    write(QStringLiteral("dati.json"), R"({"sources": {"Righe": [{"VOCE": "uno"}, {"VOCE": "due"}]}})");
    write(QStringLiteral("righe.json"), R"([{"VOCE": "uno"}])");
    const QString pdf = path(QStringLiteral("lista.pdf"));
    const CtlRun ok = run(QStringLiteral("report-pdf"), {QStringLiteral("(A) Lista"), path(QStringLiteral("dati.json")), pdf});
    ASSERT_EQ(ok.code, 0) << ok;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QByteArray shown = text.readAllStandardOutput();
    EXPECT_TRUE(shown.contains("riga uno") && shown.contains("riga due")) << shown.constData();

    const struct
    {
        QString command;
        QStringList args;
        int code;
        QString err;
    } failures[] = {
        {QStringLiteral("layout-get"), {QStringLiteral("(P) Lista"), path(QStringLiteral("x.vrp"))}, 1, QStringLiteral("non trovato")},
        {QStringLiteral("layout-get"), {QStringLiteral("Lista"), path(QStringLiteral("x.vrp"))}, 2, QStringLiteral("uso:")},
        {QStringLiteral("report-pdf"), {QStringLiteral("Manca.vrp"), path(QStringLiteral("dati.json")), pdf}, 1,
         QStringLiteral("/variz/reports/1/Manca.vrp non trovato")},
        {QStringLiteral("report-pdf"), {path(QStringLiteral("modello.vrp")), path(QStringLiteral("righe.json")), pdf}, 1,
         QStringLiteral("Dati del report non validi: atteso un oggetto")},
        // Data without the layout's source.
        {QStringLiteral("report-pdf"), {path(QStringLiteral("modello.vrp")), path(QStringLiteral("modello.vrp")), pdf}, 1,
         QStringLiteral("Sorgente dati \"Righe\" non assegnata al report")},
        {QStringLiteral("report-pdf"), {path(QStringLiteral("modello.vrp"))}, 2, QStringLiteral("uso:")},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE((f.command + u' ' + f.args.join(u' ')).toStdString());
        const CtlRun r = run(f.command, f.args);
        EXPECT_EQ(r.code, f.code) << r;
        EXPECT_TRUE(r.err.contains(f.err)) << r;
    }
}

} // namespace
} // namespace variz::test

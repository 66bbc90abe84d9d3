// The database file store on a configuration database built by the schema updater.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbfilesystem.h"
#include "common/db/transaction.h"
#include "hotel/settings/schema/schemafixture.h"
#include <QRandomGenerator>
#include <atomic>
#include <thread>

namespace variz {
namespace {

class DBFileSystemTest : public test::ConfigurationDbFixture
{
protected:
    void SetUp() override
    {
        test::ConfigurationDbFixture::SetUp();
        // The updater seeds the store with the files of its versions; start from none.
        conn().executeImmediate(QStringLiteral("DELETE FROM DBFILESYSTEM"));
    }

    static QString messageOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Exception& e) {
            return e.message();
        }
        return QStringLiteral("<nessun errore>");
    }

    int rowCount(const QString& where = QStringLiteral("1=1"))
    {
        return int(conn().selectValue(QStringLiteral("SELECT COUNT(*) FROM DBFILESYSTEM WHERE ") + where)
                       .toInt());
    }
};

const Variant Null = Variant::null();
const Variant Unset;

TEST_F(DBFileSystemTest, MegabyteSharedFileReadThroughTheWorkstationFallback)
{
    QByteArray data(1024 * 1024, Qt::Uninitialized);
    QRandomGenerator gen(4711);
    gen.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);

    TDBFileSystem fs(conn());
    fs.SaveDBFile(QStringLiteral("ReportGrande.fr3"), Null, Null, 1, data, false);

    // Another connection, as another workstation would read it.
    auto other = newConnection();
    TDBFileSystem reader(*other);
    reader.setAzienda(Null);
    reader.setPostazione(QStringLiteral("7"));
    const QByteArray back = reader.ReadDBFile(QStringLiteral("reportgrande.FR3"), true);
    ASSERT_EQ(back.size(), data.size());
    EXPECT_TRUE(back == data);
}

// Which copy a read returns, by the rows present and the lookup.
struct FallbackCase
{
    const char* label;
    bool workstationRow;
    bool sharedRow;
    Variant postazione;
    bool fallback;
    const char* expected; // content, or nullptr for "not found"
};

TEST_F(DBFileSystemTest, WorkstationRowWinsAndSharedRowIsTheFallback)
{
    const FallbackCase cases[] = {
        {"both rows, fallback", true, true, QStringLiteral("WS7"), true, "proprio"},
        {"both rows, no fallback", true, true, QStringLiteral("WS7"), false, "proprio"},
        {"shared only, fallback", false, true, QStringLiteral("WS7"), true, "condiviso"},
        {"shared only, no fallback", false, true, QStringLiteral("WS7"), false, nullptr},
        {"own only, fallback", true, false, QStringLiteral("ws7"), true, "proprio"},
        {"both rows, Null workstation", true, true, Null, true, "condiviso"},
        {"own only, Null workstation", true, false, Null, true, nullptr},
        {"other workstation, fallback", true, true, QStringLiteral("WS8"), true, "condiviso"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        conn().executeImmediate(QStringLiteral("DELETE FROM DBFILESYSTEM"));
        TDBFileSystem fs(conn());
        if (c.workstationRow)
            fs.SaveDBFile(QStringLiteral("Pulsantiere.cfg"), QStringLiteral("Hotel Sole"),
                          QStringLiteral("WS7"), 16, "proprio", false);
        if (c.sharedRow)
            fs.SaveDBFile(QStringLiteral("Pulsantiere.cfg"), QStringLiteral("Hotel Sole"), Null, 16,
                          "condiviso", false);
        const Variant az = QStringLiteral("HOTEL SOLE");
        EXPECT_EQ(fs.DBFileExists(QStringLiteral("pulsantiere.cfg"), az, c.postazione, c.fallback),
                  c.expected != nullptr);
        // Several files with one statement follow the same rules, keyed by the names asked.
        QMap<QString, QByteArray> several;
        if (c.expected)
            several.insert(QStringLiteral("pulsantiere.cfg"), QByteArray(c.expected));
        EXPECT_EQ(fs.ReadDBFiles({QStringLiteral("Altro.cfg"), QStringLiteral("pulsantiere.cfg")}, az,
                                 c.postazione, c.fallback),
                  several);
        if (c.expected) {
            EXPECT_EQ(fs.ReadDBFile(QStringLiteral("pulsantiere.cfg"), az, c.postazione, c.fallback),
                      QByteArray(c.expected));
        } else {
            EXPECT_EQ(messageOf([&] { fs.ReadDBFile(QStringLiteral("pulsantiere.cfg"), az, c.postazione, c.fallback); }),
                      QStringLiteral("DBFile HOTEL SOLE\\%1\\pulsantiere.cfg non trovato!").arg(c.postazione.toString()));
        }
    }
}

TEST_F(DBFileSystemTest, SeveralFilesAtOnceEachByTheRulesOfOne)
{
    TDBFileSystem fs(conn());
    const QString sole = QStringLiteral("Hotel Sole");
    fs.SaveDBFile(QStringLiteral("Uno.cfg"), sole, QStringLiteral("WS7"), 16, "uno proprio", false);
    fs.SaveDBFile(QStringLiteral("Uno.cfg"), sole, Null, 16, "uno condiviso", false);
    fs.SaveDBFile(QStringLiteral("Due.cfg"), sole, Null, 16, "due", false);
    fs.SaveDBFile(QStringLiteral("Tre.cfg"), sole, Null, 16, "tre inglese", false, 2);
    fs.SaveDBFile(QStringLiteral("Quattro.cfg"), QStringLiteral("Altra"), Null, 16, "altra", false);
    const QStringList asked = {QStringLiteral("uno.CFG"), QStringLiteral("Due.cfg"), QStringLiteral("Tre.cfg"),
                               QStringLiteral("Quattro.cfg"), QStringLiteral("Cinque.cfg")};

    const QMap<QString, QByteArray> own = fs.ReadDBFiles(asked, QStringLiteral("HOTEL SOLE"), QStringLiteral("ws7"), true);
    EXPECT_EQ(own, (QMap<QString, QByteArray>{{QStringLiteral("uno.CFG"), "uno proprio"}, {QStringLiteral("Due.cfg"), "due"}}));
    const QMap<QString, QByteArray> shared = fs.ReadDBFiles(asked, sole, Null, false);
    EXPECT_EQ(shared, (QMap<QString, QByteArray>{{QStringLiteral("uno.CFG"), "uno condiviso"}, {QStringLiteral("Due.cfg"), "due"}}));
    EXPECT_EQ(fs.ReadDBFiles(asked, sole, Null, false, 2), (QMap<QString, QByteArray>{{QStringLiteral("Tre.cfg"), "tre inglese"}}));
    EXPECT_TRUE(fs.ReadDBFiles({}, sole, Null, false).isEmpty());
}

TEST_F(DBFileSystemTest, NoFallbackOnTheCompanyOrTheLanguage)
{
    TDBFileSystem fs(conn());
    fs.SaveDBFile(QStringLiteral("Logo.png"), Null, Null, 37, "di tutti", false);
    fs.SaveDBFile(QStringLiteral("Sfondo.png"), QStringLiteral("Hotel Sole"), Null, 37, "del sole", false);
    fs.SaveDBFile(QStringLiteral("Logo.png"), Null, Null, 37, "english", false, 2);

    EXPECT_FALSE(fs.DBFileExists(QStringLiteral("Logo.png"), QStringLiteral("Hotel Sole"), Null, true));
    EXPECT_FALSE(fs.DBFileExists(QStringLiteral("Logo.png"), QStringLiteral("Hotel Sole"), QStringLiteral("7"), true));
    EXPECT_FALSE(fs.DBFileExists(QStringLiteral("Sfondo.png"), Null, Null, true));
    EXPECT_EQ(messageOf([&] { fs.ReadDBFile(QStringLiteral("Logo.png"), QStringLiteral("Hotel Sole"), Null, true); }),
              QStringLiteral("DBFile Hotel Sole\\\\Logo.png non trovato!"));
    EXPECT_EQ(fs.ReadDBFile(QStringLiteral("Logo.png"), Null, QStringLiteral("7"), true, 2), QByteArray("english"));
    EXPECT_FALSE(fs.DBFileExists(QStringLiteral("Logo.png"), Null, Null, true, 3));
}

TEST_F(DBFileSystemTest, FiltersAcceptOnlyTextOrNull)
{
    TDBFileSystem fs(conn());
    EXPECT_EQ(messageOf([&] { fs.setAzienda(5); }), QStringLiteral("Valore di tipo errato (Int64) per l'Azienda!"));
    EXPECT_EQ(messageOf([&] { fs.setPostazione(true); }),
              QStringLiteral("Valore di tipo errato (Boolean) per la Postazione!"));
    EXPECT_TRUE(fs.azienda().isUnassigned());

    // Unset filters cannot name a single file.
    EXPECT_EQ(messageOf([&] { fs.DBFileExists(QStringLiteral("a.txt"), true); }),
              QStringLiteral("Valore Variant non valido (Empty)!"));

    fs.SaveDBFile(QStringLiteral("a.txt"), Null, Null, 13, "x", false);
    fs.setAzienda(Null);
    fs.setPostazione(QStringLiteral("7"));
    EXPECT_TRUE(fs.DBFileExists(QStringLiteral("A.TXT"), true));
    EXPECT_FALSE(fs.DBFileExists(QStringLiteral("A.TXT"), false));
}

TEST_F(DBFileSystemTest, SaveReplacesOnlyWhenAskedAndKeepsTheNewSpelling)
{
    TDBFileSystem fs(conn());
    fs.setAzienda(QStringLiteral("Hotel Sole"));
    fs.setPostazione(Null);
    fs.SaveDBFile(QStringLiteral("Pulsantiere.cfg"), 16, "prima", false);
    EXPECT_EQ(messageOf([&] { fs.SaveDBFile(QStringLiteral("PULSANTIERE.CFG"), 16, "dopo", false); }),
              QStringLiteral("DBFile già esistente e non sovrascrivibile!"));
    EXPECT_EQ(fs.ReadDBFile(QStringLiteral("Pulsantiere.cfg"), false), QByteArray("prima"));

    fs.SaveDBFile(QStringLiteral("pulsantiere.cfg"), 23, "dopo", true);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT NOME || '/' || TIPO FROM DBFILESYSTEM")).toString(),
              QStringLiteral("pulsantiere.cfg/23"));
    EXPECT_EQ(fs.ReadDBFile(QStringLiteral("Pulsantiere.cfg"), false), QByteArray("dopo"));

    EXPECT_EQ(messageOf([&] { fs.SaveDBFile(QString(), 1, "x", true); }),
              QStringLiteral("Impossibile salvare un DBFile senza nome!"));
}

TEST_F(DBFileSystemTest, EmptyFileIsStoredAsNull)
{
    TDBFileSystem fs(conn());
    fs.SaveDBFile(QStringLiteral("vuoto.txt"), Null, Null, 13, QByteArray(), false);
    EXPECT_EQ(rowCount(QStringLiteral("CONTENUTO IS NULL")), 1);
    EXPECT_TRUE(fs.ReadDBFile(QStringLiteral("vuoto.txt"), Null, Null, false).isEmpty());

    // Emptying an existing file clears its content too.
    fs.SaveDBFile(QStringLiteral("pieno.txt"), Null, Null, 13, "abc", false);
    fs.SaveDBFile(QStringLiteral("pieno.txt"), Null, Null, 13, QByteArray(), true);
    EXPECT_EQ(rowCount(QStringLiteral("CONTENUTO IS NULL")), 2);
}

TEST_F(DBFileSystemTest, GetDBFileCarriesTheRequestedKeysSoSavingBackMakesAWorkstationCopy)
{
    TDBFileSystem fs(conn());
    fs.SaveDBFile(QStringLiteral("ConfRibbon.txt"), QStringLiteral("Hotel Sole"), Null, 13, "base", false);
    auto file = fs.GetDBFile(QStringLiteral("confribbon.txt"), QStringLiteral("Hotel Sole"), QStringLiteral("WS7"), true);
    EXPECT_EQ(file->nome(), QStringLiteral("confribbon.txt"));
    EXPECT_EQ(file->postazione(), Variant(QStringLiteral("WS7")));
    EXPECT_EQ(file->tipo(), 13);
    EXPECT_EQ(file->lingua(), 1);
    EXPECT_EQ(file->contenuto(), QByteArray("base"));

    file->setContenuto("mio");
    fs.SaveDBFile(*file, false);
    EXPECT_EQ(rowCount(), 2);
    EXPECT_EQ(fs.ReadDBFile(QStringLiteral("ConfRibbon.txt"), QStringLiteral("Hotel Sole"), Null, true),
              QByteArray("base"));
    EXPECT_EQ(fs.ReadDBFile(QStringLiteral("ConfRibbon.txt"), QStringLiteral("Hotel Sole"), QStringLiteral("ws7"), true),
              QByteArray("mio"));
}

TEST_F(DBFileSystemTest, DeletingOneLanguageLeavesTheOthers)
{
    TDBFileSystem fs(conn());
    for (int lingua : {1, 2, 3})
        fs.SaveDBFile(QStringLiteral("Fattura.fr3"), Null, Null, 1, QByteArray::number(lingua), false, lingua);
    EXPECT_TRUE(fs.DeleteDBFile(QStringLiteral("FATTURA.fr3"), Null, Null));
    EXPECT_FALSE(fs.DeleteDBFile(QStringLiteral("FATTURA.fr3"), Null, Null));
    EXPECT_FALSE(fs.DBFileExists(QStringLiteral("Fattura.fr3"), Null, Null, false, 1));
    EXPECT_EQ(fs.ReadDBFile(QStringLiteral("Fattura.fr3"), Null, Null, false, 2), QByteArray("2"));
    EXPECT_TRUE(fs.DeleteDBFile(QStringLiteral("Fattura.fr3"), Null, Null, 3));
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(DBFileSystemTest, NamePatternsMatchWithoutRegardToCase)
{
    TDBFileSystem fs(conn());
    const char* names[] = {"Pulsantiere.cfg", "PULSANTIERE2.CFG", "pulsantiere.txt", "C59_G.fr3", "C59XG.fr3",
                           "100%.txt", "1000.txt", "Città.txt", "imgListModern\\00.png"};
    for (const char* n : names)
        fs.SaveDBFile(QString::fromUtf8(n), Null, Null, 37, "x", false);

    struct Case
    {
        const char* pattern;
        QStringList expected; // in the list's order (company, workstation, name)
    };
    const Case cases[] = {
        {"pulsantiere*.cfg", {"PULSANTIERE2.CFG", "Pulsantiere.cfg"}},
        {"C59_G.fr3", {"C59_G.fr3"}},
        {"c59?g.FR3", {"C59XG.fr3", "C59_G.fr3"}},
        {"100%.txt", {"100%.txt"}},
        {"CITTÀ*", {"Città.txt"}},
        {"imglistmodern\\*", {"imgListModern\\00.png"}},
        {"a/b", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        QStringList lines;
        const uint32_t n = fs.FindDBFiles(QString::fromUtf8(c.pattern), {}, Unset, Unset, &lines, false);
        QStringList found;
        for (const QString& l : lines)
            found << l.section(u'|', 2, 2);
        EXPECT_EQ(n, uint32_t(c.expected.size()));
        QStringList expected = c.expected;
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(DBFileSystemTest, ListOperationsByFilterKindAndInversion)
{
    TDBFileSystem fs(conn());
    fs.SaveDBFile(QStringLiteral("a.fr3"), Null, Null, 1, "a", false);
    fs.SaveDBFile(QStringLiteral("b.fr3"), QStringLiteral("Hotel Sole"), Null, 29, "b", false);
    fs.SaveDBFile(QStringLiteral("c.wav"), QStringLiteral("Hotel Sole"), QStringLiteral("WS7"), 41, "c", false);
    fs.SaveDBFile(QStringLiteral("d.fr3"), QStringLiteral("Hotel Luna"), Null, 33, "d", false, 4);

    QStringList lines;
    EXPECT_EQ(fs.FindDBFiles(Unset, {}, Unset, Unset, &lines, false), 4u);
    lines.sort();
    EXPECT_EQ(lines, QStringList({"Hotel Luna||d.fr3|33|4", "Hotel Sole|WS7|c.wav|41|1",
                                  "Hotel Sole||b.fr3|29|1", "||a.fr3|1|1"}));
    EXPECT_EQ(fs.FindDBFiles(Unset, {}, Unset, Unset, nullptr, true), 0u);
    EXPECT_EQ(fs.FindDBFiles(Unset, {1, 29}, Unset, Unset, nullptr, false), 2u);
    EXPECT_EQ(fs.FindDBFiles(Unset, {1, 29}, Unset, Unset, nullptr, true), 2u);
    EXPECT_EQ(fs.FindDBFiles(Unset, {}, QStringLiteral("hotel *"), Null, nullptr, false), 2u);
    EXPECT_EQ(fs.FindDBFiles(Unset, {}, Null, Unset, nullptr, false), 1u);
    EXPECT_EQ(fs.FindDBFiles(QStringLiteral("*.fr3"), {33}, Unset, Unset, nullptr, true), 3u);

    fs.setAzienda(QStringLiteral("HOTEL SOLE"));
    const TDBFiles files = fs.GetDBFiles(Unset, {}, false);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0]->nome(), QStringLiteral("b.fr3"));
    EXPECT_TRUE(files[0]->postazione().isNull());
    EXPECT_EQ(files[0]->azienda(), Variant(QStringLiteral("Hotel Sole")));
    EXPECT_EQ(files[0]->tipo(), 29);
    EXPECT_EQ(files[1]->postazione(), Variant(QStringLiteral("WS7")));
    EXPECT_EQ(files[1]->contenuto(), QByteArray("c"));
    EXPECT_TRUE(fs.GetDBFiles(Unset, {}, Unset, Unset, true).empty());

    fs.DeleteDBFiles(Unset, {}, Unset, Unset, true); // no condition: nothing
    EXPECT_EQ(rowCount(), 4);
    fs.DeleteDBFiles(Unset, {41}, true); // all but the company's sounds
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(rowCount(QStringLiteral("NOME = 'c.wav'")), 1);
    fs.DeleteDBFiles(Unset, {}, Unset, Unset, false); // no condition: everything
    EXPECT_EQ(rowCount(), 0);
}

TEST_F(DBFileSystemTest, ConcurrentSavesOfOneSharedFileLeaveOneRow)
{
    constexpr int Rounds = 10;
    for (int round = 0; round < Rounds; ++round) {
        const QString name = QStringLiteral("Concorrente%1.cfg").arg(round);
        std::atomic<int> ready{0};
        std::atomic<int> failures{0};
        auto saver = [&](const QByteArray& content) {
            auto c = newConnection();
            TDBFileSystem fs(*c);
            ++ready;
            while (ready.load() < 2) {
            }
            try {
                fs.SaveDBFile(name, Null, Null, 16, content, true);
            } catch (const Exception&) {
                ++failures;
            }
        };
        std::thread a(saver, QByteArray("primo"));
        std::thread b(saver, QByteArray("secondo"));
        a.join();
        b.join();
        EXPECT_EQ(failures.load(), 0);
        TDBFileSystem fs(conn());
        EXPECT_EQ(fs.FindDBFiles(name, {}, Null, Null, nullptr, false), 1u);
        const QByteArray content = fs.ReadDBFile(name, Null, Null, false);
        EXPECT_TRUE(content == "primo" || content == "secondo") << content.constData();
    }
}

TEST_F(DBFileSystemTest, CallerTransactionDecidesWhetherTheSaveStays)
{
    Transaction tr(conn());
    tr.start();
    TDBFileSystem fs(conn(), &tr);
    fs.SaveDBFile(QStringLiteral("provvisorio.txt"), Null, Null, 13, "x", false);
    EXPECT_TRUE(fs.DBFileExists(QStringLiteral("provvisorio.txt"), Null, Null, false));
    tr.rollback();
    TDBFileSystem after(conn());
    EXPECT_FALSE(after.DBFileExists(QStringLiteral("provvisorio.txt"), Null, Null, false));
}

TEST(DBFileTest, NameRejectsTheForbiddenCharacters)
{
    TDBFile f;
    for (QChar c : QStringLiteral("/:*?\"<>|")) {
        try {
            f.setNome(QStringLiteral("a") + c + QStringLiteral("b"));
            ADD_FAILURE() << "accepted " << QString(c).toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Nome del DBFile non valido: carattere '") + c
                                       + QStringLiteral("' non ammesso!"));
        }
    }
    f.setNome(QStringLiteral("imgListModern\\00.png"));
    EXPECT_EQ(f.nome(), QStringLiteral("imgListModern\\00.png"));
    EXPECT_EQ(f.lingua(), 1);
    EXPECT_EQ(f.tipo(), 0);
    EXPECT_TRUE(f.azienda().isUnassigned());
}

TEST(DBFilePatternTest, TranslatesWildcardsAndEscapes)
{
    EXPECT_EQ(DBFilePattern(QStringLiteral("pulsantiere*.cfg")), QStringLiteral("PULSANTIERE%.CFG"));
    EXPECT_EQ(DBFilePattern(QStringLiteral("c59_g?.fr3")), QStringLiteral("C59/_G_.FR3"));
    EXPECT_EQ(DBFilePattern(QStringLiteral("100%/x")), QStringLiteral("100/%//X"));
}

} // namespace
} // namespace variz

// The browse window base: the key table, and the window over a memory dataset (Enter saves on
// the last field, Escape cancels, page keys browse, closing while editing asks).
#include "common/core/prompt.h"
#include "common/db/memorydataset.h"
#include "common/ui/browsekeys.h"
#include "common/ui/tfrmbasebrowse.h"
#include "modaldriver.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(BrowseKeys, Table)
{
    using S = TStatoBrowse;
    using A = TAzioneBrowse;
    using C = TControlloFocus;
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    const struct
    {
        int key;
        Qt::KeyboardModifiers mod;
        S stato;
        C controllo;
        bool ultimo, vuota;
        A azione;
        bool consumato;
    } casi[] = {
        {Qt::Key_Return, none, S::Modifica, C::Edit, true, false, A::Salva, false},    // saves, then moves on
        {Qt::Key_Return, none, S::Modifica, C::Edit, false, false, A::Nessuna, false}, // only moves on
        {Qt::Key_Return, ctrl, S::Modifica, C::Edit, true, false, A::Nessuna, true},   // Ctrl+Enter does nothing
        {Qt::Key_Escape, none, S::Modifica, C::Edit, false, false, A::Annulla, true},
        {Qt::Key_Enter, none, S::Ricerca, C::Edit, false, false, A::VaiAlPiuVicino, true},
        {Qt::Key_Escape, none, S::Ricerca, C::Edit, false, false, A::EsciRicerca, true},
        {Qt::Key_Return, none, S::Browse, C::Edit, false, false, A::Modifica, true},
        {Qt::Key_Return, none, S::Browse, C::Edit, false, true, A::Nessuna, false},     // empty table: no edit
        {Qt::Key_Return, none, S::Browse, C::GrigliaDati, false, false, A::Nessuna, false},
        {Qt::Key_PageDown, none, S::Browse, C::GrigliaTesto, false, false, A::Nessuna, false},
        {Qt::Key_PageUp, none, S::Browse, C::Edit, false, false, A::Precedente, true},
        {Qt::Key_PageUp, shift, S::Browse, C::Edit, false, false, A::Primo, true},
        {Qt::Key_PageDown, none, S::Browse, C::Altro, false, false, A::Successivo, true},
        {Qt::Key_PageDown, shift, S::Browse, C::Edit, false, false, A::Ultimo, true},
        {Qt::Key_Insert, ctrl, S::Browse, C::Edit, false, false, A::Inserisci, true},
        {Qt::Key_Delete, ctrl, S::Browse, C::Edit, false, false, A::Elimina, true},
        {Qt::Key_Delete, none, S::Browse, C::Edit, false, false, A::Nessuna, false},
        {Qt::Key_PageDown, none, S::Modifica, C::Edit, false, false, A::Nessuna, false},
    };
    int i = 0;
    for (const auto& c : casi) {
        const TRispostaBrowse r = AzioneTastoBrowse(c.key, c.mod, c.stato, c.controllo, c.ultimo, c.vuota);
        EXPECT_EQ(r.azione, c.azione) << "case " << i;
        EXPECT_EQ(r.consumato, c.consumato) << "case " << i;
        ++i;
    }
}

class BrowseWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureApplication();
        SetPromptService(&prompts);
        ds.addField(QStringLiteral("CODICE"), FieldType::Integer);
        ds.addField(QStringLiteral("NOME"), FieldType::String, 20).setRequired();
        ds.open();
        for (auto [c, n] : {std::pair{1, "Alfa"}, {2, "Beta"}, {3, "Gamma"}})
            ds.appendRow({Variant(c), Variant(QString::fromLatin1(n))});
        ds.first();
        w = new TfrmBaseBrowse(QStringLiteral("TfrmProva"), ds, true);
        codice = new QLineEdit(w->Campi());
        nome = new QLineEdit(w->Campi());
        codice->move(0, 0);
        nome->move(0, 30);
        w->Collega(codice, QStringLiteral("CODICE"));
        w->Collega(nome, QStringLiteral("NOME"));
        w->show();
        w->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete w.data(); // closing frees the window
        SetPromptService(nullptr);
    }
    void tasto(QWidget* dove, int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        dove->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), dove);
        QKeyEvent e(QEvent::KeyPress, key, mod);
        QApplication::sendEvent(dove, &e);
        QApplication::processEvents();
    }

    ScriptedPromptService prompts;
    MemoryDataSet ds{QStringLiteral("tbProva")};
    QPointer<TfrmBaseBrowse> w;
    QLineEdit* codice = nullptr;
    QLineEdit* nome = nullptr;
};

TEST_F(BrowseWindowTest, KeysEditSaveCancelAndBrowse)
{
    EXPECT_EQ(nome->text(), QStringLiteral("Alfa"));
    EXPECT_TRUE(nome->isReadOnly());
    tasto(codice, Qt::Key_PageDown);
    EXPECT_EQ(nome->text(), QStringLiteral("Beta"));
    tasto(codice, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(nome->text(), QStringLiteral("Gamma"));
    tasto(codice, Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(ds.recNo(), 1);

    tasto(codice, Qt::Key_Return);
    ASSERT_EQ(w->Stato(), TStatoBrowse::Modifica);
    nome->setText(QStringLiteral("Alfonso"));
    tasto(codice, Qt::Key_Return);
    EXPECT_TRUE(ds.isEditing()) << "Enter on another field only moves on";
    tasto(nome, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(ds.isEditing()) << "Ctrl+Enter does nothing";
    tasto(nome, Qt::Key_Return);
    EXPECT_FALSE(ds.isEditing());
    EXPECT_EQ(ds[QStringLiteral("NOME")].asString(), QStringLiteral("Alfonso"));

    // A refused row stays in edit with what was typed.
    tasto(codice, Qt::Key_Return);
    nome->clear();
    tasto(nome, Qt::Key_Return);
    EXPECT_TRUE(ds.isEditing());
    EXPECT_FALSE(prompts.messages().isEmpty());
    tasto(nome, Qt::Key_Escape);
    EXPECT_FALSE(ds.isEditing());
    EXPECT_EQ(nome->text(), QStringLiteral("Alfonso"));
    EXPECT_TRUE(w->isVisible()) << "Escape was consumed, the window stays";

    tasto(codice, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
    tasto(codice, Qt::Key_Escape);
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(BrowseWindowTest, SearchGoesToTheNearestRow)
{
    w->btnCercaClick();
    EXPECT_EQ(w->Stato(), TStatoBrowse::Ricerca);
    EXPECT_TRUE(nome->text().isEmpty());
    nome->setText(QStringLiteral("gam"));
    tasto(nome, Qt::Key_Return);
    EXPECT_EQ(w->Stato(), TStatoBrowse::Browse);
    EXPECT_EQ(ds[QStringLiteral("CODICE")].asInteger(), 3);
    EXPECT_EQ(nome->text(), QStringLiteral("Gamma"));
    // Closing while searching does not ask.
    w->btnCercaClick();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(BrowseWindowTest, ClosingWhileEditingAsksAndNoKeepsTheWindow)
{
    tasto(codice, Qt::Key_Return);
    nome->setText(QStringLiteral("Zeta"));
    prompts.answerConfirm(false);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(ds.isEditing());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, TfrmBaseBrowse::kDomandaChiusura);
    prompts.answerConfirm(true);
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(ds.isEditing());
    EXPECT_EQ(ds[QStringLiteral("NOME")].asString(), QStringLiteral("Alfa"));
}

TEST_F(BrowseWindowTest, LookupComboFollowsTheFieldAndBackspaceEmptiesIt)
{
    auto* combo = new QComboBox(w->Campi());
    combo->move(0, 60);
    combo->show();
    w->CollegaLookup(combo, QStringLiteral("CODICE"), {{Variant(1), QStringLiteral("uno")}, {Variant(2), QStringLiteral("due")}});
    EXPECT_EQ(combo->currentText(), QStringLiteral("uno"));
    EXPECT_FALSE(combo->isEnabled()) << "browsing";
    w->resize(640, 200);
    QDir().mkpath(QStringLiteral(VARIZ_BIN_DIR "/../screenshots"));
    EXPECT_TRUE(w->grab().save(QStringLiteral(VARIZ_BIN_DIR "/../screenshots/browse-window.png")));
    tasto(codice, Qt::Key_PageDown);
    EXPECT_EQ(combo->currentText(), QStringLiteral("due"));
    tasto(codice, Qt::Key_Return);
    ASSERT_TRUE(combo->isEnabled());
    tasto(combo, Qt::Key_Backspace);
    EXPECT_EQ(combo->currentIndex(), -1);
    tasto(nome, Qt::Key_Return);
    EXPECT_FALSE(ds.isEditing());
    EXPECT_TRUE(ds[QStringLiteral("CODICE")].isNull()) << "an emptied lookup stores null";
}

TEST_F(BrowseWindowTest, EnterOnAnEmptyTableDoesNotEditAndGridsKeepTheirKeys)
{
    QTableView* griglia = w->CreaGriglia(w->Campi());
    griglia->move(0, 60);
    griglia->show();
    tasto(griglia, Qt::Key_PageDown);
    EXPECT_EQ(ds.recNo(), 1) << "the grid's own page key";
    ds.emptyDataSet();
    tasto(codice, Qt::Key_Return);
    EXPECT_FALSE(ds.isEditing());
}

} // namespace

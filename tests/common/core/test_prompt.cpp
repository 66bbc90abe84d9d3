#include "common/core/errors.h"
#include "common/core/prompt.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace variz;

class PromptTest : public ::testing::Test
{
protected:
    void SetUp() override { SetPromptService(&scripted); }
    void TearDown() override { SetPromptService(nullptr); }
    ScriptedPromptService scripted;
};

TEST_F(PromptTest, ConfermaDoppiaAsksTheSecondQuestionOnlyAfterAYes)
{
    struct Case { std::vector<bool> answers; bool result; int asked; };
    const Case cases[] = {
        {{false}, false, 1},
        {{true, false}, false, 2},
        {{true, true}, true, 2},
    };
    for (const Case& c : cases) {
        ScriptedPromptService s;
        SetPromptService(&s);
        for (bool a : c.answers)
            s.answerConfirm(a);
        EXPECT_EQ(ConfermaDoppia("cancellare il conto"), c.result);
        ASSERT_EQ(int(s.asked().size()), c.asked);
        EXPECT_EQ(s.asked()[0].text, "Si è sicuri di voler cancellare il conto?");
        if (c.asked == 2) {
            EXPECT_EQ(s.asked()[1].text, "Si è VERAMENTE sicuri di voler cancellare il conto?");
        }
        EXPECT_EQ(s.pendingAnswers(), 0);
    }
}

TEST_F(PromptTest, InputValoreCutsTheValueEvenOnCancel)
{
    QString value = "ABCDEF";
    scripted.answerInput(std::nullopt);
    EXPECT_FALSE(InputValore("Codice", value, 4));
    EXPECT_EQ(value, "ABCD");

    scripted.answerInput(QStringLiteral("123456"));
    EXPECT_TRUE(InputValore("Codice", value, 4));
    EXPECT_EQ(value, "1234");
    EXPECT_EQ(scripted.asked().back().kind, ScriptedPromptService::Asked::Input);
    EXPECT_EQ(scripted.asked().back().text, "Codice");
}

TEST_F(PromptTest, FallbacksStrictModeAndRecording)
{
    // Without prepared answers: the cautious choice.
    EXPECT_FALSE(Conferma("Procedere?"));
    EXPECT_EQ(MessageDlgBeep("Salvare?", MsgDlgType::Confirmation, mbYes | mbNo | mbCancel), mrNo);
    EXPECT_EQ(MessageDlgBeep("Riprovare?", MsgDlgType::Error, mbRetry | mbCancel), mrCancel);
    EXPECT_EQ(MessageDlgBeep("Fatto", MsgDlgType::Information, mbOK), mrOk);
    scripted.answerDlg(mrRetry);
    EXPECT_EQ(MessageDlgBeep("Riprovare?", MsgDlgType::Error, mbRetry | mbCancel), mrRetry);

    // Messages take no answer.
    scripted.answerConfirm(true);
    Messaggio("Operazione completata");
    EXPECT_EQ(scripted.pendingAnswers(), 1);
    EXPECT_TRUE(Conferma("Continuare?"));
    EXPECT_EQ(scripted.messages(), QStringList({"Salvare?", "Riprovare?", "Fatto", "Riprovare?", "Operazione completata"}));

    scripted.setStrict(true);
    try {
        Conferma("Eliminare la prenotazione?");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), "Nessuna risposta preparata per: Eliminare la prenotazione?");
    }
    QString v = "x";
    EXPECT_THROW(InputValore("Nome", v, 10), Exception);
    EXPECT_NO_THROW(Messaggio("ok"));

    MostraAttesa(true);
    MostraAttesa(true);
    EXPECT_TRUE(scripted.busy());
    MostraAttesa(false);
    EXPECT_FALSE(scripted.busy());
}

TEST(PromptDefault, PolicyServiceAnswersNoAndCancel)
{
    SetPromptService(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Conferma("Cancellare tutto?"));
    EXPECT_FALSE(ConfermaDoppia("cancellare tutto"));
    EXPECT_EQ(MessageDlgBeep("Salvare?", MsgDlgType::Confirmation, mbYes | mbNo), mrNo);
    QString value = "abcdef";
    EXPECT_FALSE(InputValore("Valore", value, 3));
    EXPECT_EQ(value, "abc");
    Messaggio("Messaggio di prova");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Cancellare tutto?"), std::string::npos);
    EXPECT_NE(err.find("Messaggio di prova"), std::string::npos);
}

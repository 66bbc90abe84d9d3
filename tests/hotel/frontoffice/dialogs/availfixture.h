#pragma once
// AvailFixture: the maintenance fixture's company database with a small hotel: three double
// rooms (101-103, type 1), a single (201, type 2), a room of a virtual type (900, type 9),
// guest Rossi Mario (3), a reservation state left out of the counts (9) and a scripted
// prompt service.
#include "common/core/prompt.h"
#include "hotel/frontoffice/operations/manutenzionefixture.h"

namespace variz::test {

class AvailFixture : public ManutenzioneFixture
{
protected:
    void SetUp() override
    {
        ManutenzioneFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (1, 'Doppia', 'DBL', NULL)"));
        exec(QStringLiteral("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (2, 'Singola', 'SGL', ' ')"));
        exec(QStringLiteral("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (9, 'Virtuale', 'VIR', 'S')"));
        for (int n : {101, 102, 103})
            camera(n, 1);
        camera(201, 2);
        camera(900, 9);
        exec(QStringLiteral("UPDATE CLIENTI SET COGNOME = 'Rossi', NOME = 'Mario' WHERE CODICE = 3"));
        exec(QStringLiteral("INSERT INTO STATOPRENOTAZ (CODICE, DESCRIZIONE, ESCLUDI_CONTEGGI) VALUES (9, 'Annullata', 'S')"));
        exec(QStringLiteral("INSERT INTO STATOPRENOTAZ (CODICE, DESCRIZIONE, ESCLUDI_CONTEGGI) VALUES (1, 'Confermata', NULL)"));
        SetPromptService(&prompts);
    }

    void TearDown() override
    {
        SetPromptService(nullptr);
        ManutenzioneFixture::TearDown();
    }

    // A reservation with one room, in March 2024.
    void soggiorno(int codpre, int camera, int dal, int al, int tipo = 1)
    {
        campre(codpre, camera, data(dal), data(al), tipo);
    }
    void prenotaz(int codpre, int dal, int al, int stato = 0)
    {
        prenotazione(codpre, data(dal), data(al), QStringLiteral("STATO"),
                     stato ? QString::number(stato) : QStringLiteral("NULL"));
    }
    static QString data(int g) { return QDate(2024, 3, 1).addDays(g - 1).toString(QStringLiteral("yyyy-MM-dd")); }
    static TDateTime marzo(int g) { return giorno(2024, 3, 1) + (g - 1); }

    ScriptedPromptService prompts;
};

} // namespace variz::test

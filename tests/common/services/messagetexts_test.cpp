#include "common/services/descrivimodifichecampi.h"
#include "common/services/placeholderwebcheckin.h"
#include "common/services/tstmovcardinfo.h"

#include "common/core/currency.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace variz;

TEST(TStMovCardInfo, WhatCountsAsGiven)
{
    const TStMovCardInfo none;
    EXPECT_EQ(none.MovCardId(), -1);
    EXPECT_EQ(none.Codice(), -1);
    EXPECT_EQ(none.Agenzia(), -1);
    EXPECT_EQ(none.Cliente(), -1);
    EXPECT_EQ(none.Tipo(), -1);
    EXPECT_FALSE(none.HasMovCardId() || none.HasCodice() || none.HasAgenzia() || none.HasCliente() || none.HasTipo());

    struct Case
    {
        TStMovCardInfo info;
        bool movCard, codice, agenzia, cliente, tipo;
    } cases[] = {
        {{1, 1, 1, 1, 0}, true, true, true, true, true},
        {{0, 0, 0, 0, -1}, false, false, false, false, false},
        {{5, -2, 3, 7, 2}, true, true, true, true, true},
        {{-3, 9000000000LL, -1, 0, 0}, false, true, false, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.HasMovCardId(), c.movCard);
        EXPECT_EQ(c.info.HasCodice(), c.codice);
        EXPECT_EQ(c.info.HasAgenzia(), c.agenzia);
        EXPECT_EQ(c.info.HasCliente(), c.cliente);
        EXPECT_EQ(c.info.HasTipo(), c.tipo);
    }
    EXPECT_EQ(TStMovCardInfo(1, 9000000000LL, 2, 3, 4).Codice(), 9000000000LL);
}

TEST(DescriviModificheCampi, ListsChangedFieldsInOrder)
{
    const std::vector<ModificaCampo> fields = {
        {"ID", 7, 7},
        {"DESCRIZIONE", "Sala", "Sala grande"},
        {"NOTE", Variant::null(), "X"},
        {"CODICE", "A", Variant::null()},
        {"VUOTO", Variant::null(), Variant::null()},
        {"TOTALE", Variant::null(), Variant::null(), true},
        {"CALCOLATO", 1, 2, true},
        {"PREZZO", Variant(Currency::fromRaw(15000)), Variant(Currency::fromRaw(22500))},
        {"SCONTO", 0.5, 1.25},
        {"ATTIVO", false, true},
        {"DAL", Variant::fromDateTime(EncodeDate(2026, 3, 3)), Variant::fromDateTime(EncodeDate(2026, 3, 4) + EncodeTime(10, 30, 0))},
        {"ORA", Variant::fromDateTime(EncodeTime(8, 0, 0)), Variant::fromDateTime(EncodeTime(9, 15, 30)), false, true},
    };
    EXPECT_EQ(DescriviModificheCampi(fields),
              "DESCRIZIONE da Sala a Sala grande; NOTE da  a X; CODICE da A a ; PREZZO da 1,5 a 2,25; "
              "SCONTO da 0,5 a 1,25; ATTIVO da False a True; DAL da 03/03/2026 a 04/03/2026 10:30:00; "
              "ORA da 08:00:00 a 09:15:30; ");
}

TEST(DescriviModificheCampi, NothingChangedGivesEmptyText)
{
    EXPECT_EQ(DescriviModificheCampi(std::vector<ModificaCampo>{}), "");
    // Changed and changed back: the value is the old one again.
    EXPECT_EQ(DescriviModificheCampi(std::vector<ModificaCampo>{{"NOME", "Rossi", "Rossi"}, {"N", Variant::null(), Variant()}}), "");
}

TEST(DescriviModificheCampi, WhatCountsAsAChange)
{
    struct Case
    {
        Variant oldValue, newValue;
        bool changed;
    } cases[] = {
        {Variant::null(), Variant::null(), false},
        {Variant::null(), Variant(), false},
        {Variant::null(), "", true},
        {Variant::null(), 0, true},
        {0, Variant::null(), true},
        {5, int64_t(5), false},
        {5, 5.0, false},
        {5, 5.5, true},
        {Variant(Currency::fromRaw(50000)), 5, false},
        {Variant(Currency::fromRaw(50001)), 5, true},
        {"a", "A", true},
        {"5", 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CampoModificato(c.oldValue, c.newValue), c.changed)
            << c.oldValue.toString().toStdString() << " -> " << c.newValue.toString().toStdString();
}

TEST(ValorePlaceholderWebCheckin, ValuesOfEachPlaceholder)
{
    DatiWebCheckin d;
    d.cognome = "Rossi";
    d.nome = "Mario";
    d.email = "mario@example.com";
    d.reservationId = 123456;
    d.reservationToken = "tok-1";
    d.url = "https://checkin.example.com/r/AbC";

    struct Case
    {
        QString placeholder;
        QString value;
    } cases[] = {
        {"cognome", "Rossi"},
        {"nome", "Mario"},
        {"Nome", "Mario"},
        {"email", "mario@example.com"},
        {"webcheckin_reservationid", "123456"},
        {"webcheckin_reservationtoken", "tok-1"},
        {"webcheckin_url", "https://checkin.example.com/r/AbC"},
        {"saluto", "<saluto>"},
        {"Saluto", "<saluto>"},
        {"", "<>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValorePlaceholderWebCheckin(c.placeholder, d), c.value) << c.placeholder.toStdString();

    const DatiWebCheckin none;
    EXPECT_EQ(ValorePlaceholderWebCheckin("webcheckin_reservationid", none), "-1");
    EXPECT_EQ(ValorePlaceholderWebCheckin("webcheckin_reservationtoken", none), "");
    EXPECT_EQ(ValorePlaceholderWebCheckin("webcheckin_url", none), "");
}

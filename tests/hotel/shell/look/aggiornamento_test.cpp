// Program update: the control file written after a download, and the start-up check that runs
// only an installer signed under the pinned key.
#include "common/core/errors.h"
#include "hotel/shell/look/aggiornamento.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

using namespace variz;

namespace {

struct Chiave
{
    Chiave() : pkey(EVP_EC_gen("P-256"), EVP_PKEY_free) {}
    QByteArray pem() const
    {
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(b, pkey.get());
        char* dati = nullptr;
        const long n = BIO_get_mem_data(b, &dati);
        QByteArray out(dati, int(n));
        BIO_free(b);
        return out;
    }
    QByteArray firma(const QByteArray& dati) const
    {
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        size_t n = 0;
        EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, pkey.get());
        EVP_DigestSignUpdate(ctx, dati.constData(), size_t(dati.size()));
        EVP_DigestSignFinal(ctx, nullptr, &n);
        QByteArray out(int(n), 0);
        EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char*>(out.data()), &n);
        out.resize(int(n));
        EVP_MD_CTX_free(ctx);
        return out;
    }
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey;
};

void scrivi(const QString& path, const QByteArray& dati)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

TEST(Aggiornamento, ControlFileOfADownloadedUpdate)
{
    const QByteArray uno = TestoFileControllo(QStringLiteral("/srv/agg"), 1, QStringLiteral("5.2.1"),
                                              {{QStringLiteral("setup.run")}, {QStringLiteral("note.pdf"), false}});
    EXPECT_EQ(uno, QByteArray("[update]\r\nnewversion =5.2.1\r\nlocalversion=Variz.exe\r\n[files]\r\ncount=2\r\n"
                              "[file1]\r\nurl=/srv/agg/setup.run\r\nnewversion=5,2,1\r\ntargetdir={TMP}\r\n"
                              "descr = Aggiornamento Variz.exe 5.2.1\r\n"))
        << "a second file not selected leaves one file section";
    const QByteArray due = TestoFileControllo(QStringLiteral("/srv/agg"), 2, QStringLiteral("1.0"),
                                              {{QStringLiteral("setup.run")}, {QStringLiteral("note.pdf"), true}});
    EXPECT_TRUE(due.contains("[file2]\r\nurl=/srv/agg/note.pdf\r\nnewversion=1,0\r\ntargetdir={TMP}\r\ndescr = Documentazione Orlevo.exe 1.0\r\n"));
    EXPECT_EQ(NomiAggiornamento(5).fileControllo, QStringLiteral("updatebeach.inf"));
    EXPECT_THROW(NomiAggiornamento(6), Exception);
    EXPECT_LT(ConfrontaVersioni(QStringLiteral("5.9"), QStringLiteral("5.10")), 0);
    EXPECT_EQ(ConfrontaVersioni(QStringLiteral("5.2"), QStringLiteral("5.2.0")), 0);
}

TEST(Aggiornamento, OnlyAnInstallerSignedUnderThePinnedKeyIsStarted)
{
    QTemporaryDir dir;
    const QString cartella = dir.filePath(QStringLiteral("AGGIORNAMENTI"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString installer = QDir(cartella).filePath(QStringLiteral("setup.run"));
    const QByteArray contenuto = "#!/bin/sh\necho aggiornamento\n";
    scrivi(installer, contenuto);
    scrivi(QDir(cartella).filePath(QStringLiteral("updatehotel.inf")),
           TestoFileControllo(cartella, 1, QStringLiteral("5.3.0"), {{QStringLiteral("setup.run")}}));
    Chiave maker, altra;

    QStringList lanciati;
    QByteArray copiaLanciata;
    auto lancia = [&](const QString& p, const QStringList& a, const QString& wd) {
        lanciati << a.join(u' ') + u' ' + wd;
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        copiaLanciata = f.readAll();
        EXPECT_FALSE(p.startsWith(cartella)) << "the copy in the private folder is run, not the shared file";
        EXPECT_TRUE(QFileInfo(p).permissions() & QFileDevice::ExeOwner);
        EXPECT_FALSE(QFileInfo(p).permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
        QDir(QFileInfo(p).absolutePath()).removeRecursively();
        return true;
    };
    auto verifica = [&](const QString& versione) {
        return VerificaAggiornamentoLocale(cartella, 1, versione, maker.pem(), lancia);
    };

    EXPECT_FALSE(verifica(QStringLiteral("5.2.9"))) << "no signature";
    scrivi(installer + QStringLiteral(".sig"), altra.firma(contenuto));
    EXPECT_FALSE(verifica(QStringLiteral("5.2.9"))) << "signed by another key";
    scrivi(installer + QStringLiteral(".sig"), maker.firma(contenuto + "x"));
    EXPECT_FALSE(verifica(QStringLiteral("5.2.9"))) << "the installer was altered after signing";
    EXPECT_TRUE(lanciati.isEmpty());

    scrivi(installer + QStringLiteral(".sig"), maker.firma(contenuto));
    EXPECT_FALSE(verifica(QStringLiteral("5.3.0"))) << "not newer";
    EXPECT_FALSE(VerificaAggiornamentoLocale(cartella, 1, QStringLiteral("5.2.9"), std::nullopt, lancia)) << "no pinned key";
    EXPECT_TRUE(verifica(QStringLiteral("5.2.9")));
    EXPECT_EQ(lanciati, QStringList{QStringLiteral("/SILENT ") + cartella});
    EXPECT_EQ(copiaLanciata, contenuto);

    // A control file naming an installer outside the update folder is refused.
    const QString fuori = dir.filePath(QStringLiteral("altro.run"));
    scrivi(fuori, contenuto);
    scrivi(fuori + QStringLiteral(".sig"), maker.firma(contenuto));
    scrivi(QDir(cartella).filePath(QStringLiteral("updatehotel.inf")),
           "[update]\r\nnewversion =5.3.0\r\n[file1]\r\nurl=" + fuori.toUtf8() + "\r\n");
    EXPECT_FALSE(verifica(QStringLiteral("5.2.9")));
    EXPECT_FALSE(VerificaAggiornamentoLocale(QString(), 1, QStringLiteral("1"), maker.pem(), lancia));
    EXPECT_FALSE(VerificaAggiornamentoLocale(cartella, 7, QStringLiteral("1"), maker.pem(), lancia)) << "errors answer false";
    EXPECT_EQ(lanciati.size(), 1);
}

} // namespace

#include "common/db/statement.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/settings/params/secretcodecaesgcm.h"

namespace {

using namespace variz::test;

class AggiornamentoDbTest : public CompanyFixture
{
protected:
    void postazioni(int n)
    {
        Statement(config(), QStringLiteral("DELETE FROM POSTAZIONI")).execute();
        for (int i = 1; i <= n; ++i) {
            Statement st(config(), QStringLiteral("INSERT INTO POSTAZIONI (HOST) VALUES (:H)"));
            st.setParam(QStringLiteral("H"), QStringLiteral("PC%1").arg(i));
            st.execute();
        }
    }
    QString salvato(const QString& chiave)
    {
        return config().selectValue(QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = 'AZIENDA' "
                                                   "AND ID_POSTAZIONE IS NULL AND ID_PARAMETRO = ?"),
                                    {Variant(chiave)})
            .toString();
    }
};

TEST_F(AggiornamentoDbTest, DefaultFolderOnlyForASingleWorkstation)
{
    QTemporaryDir radice;
    TParametriAzienda& p = makeStore();
    postazioni(2);
    EXPECT_TRUE(CreaCartellaAggiornamento(p, radice.path()).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(radice.filePath(QStringLiteral("AGGIORNAMENTI"))));
    postazioni(1);
    const QString cartella = CreaCartellaAggiornamento(p, radice.path());
    EXPECT_EQ(cartella, radice.filePath(QStringLiteral("AGGIORNAMENTI")));
    EXPECT_TRUE(QFileInfo(cartella).isDir());
    EXPECT_EQ(salvato(QStringLiteral("H_CartellaAggiornamento")), cartella);
    EXPECT_EQ(p.GetStringParam(QStringLiteral("H_CartellaAggiornamento"), {}), cartella);
}

TEST_F(AggiornamentoDbTest, SiteCredentialsAreStoredSealed)
{
    TParametriAzienda& p = makeStore();
    auto codec = std::make_shared<AesGcmSecretCodec>(QByteArray(32, '\x17'));
    SetProgramSecretCodec(codec);
    SalvaCredenzialiAggiornamento(p, {QStringLiteral("rivenditore"), QStringLiteral("pw-segreta-9")});
    const QString stored = salvato(QStringLiteral("H_AggiornamentoPassword"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("enc1:")));
    EXPECT_FALSE(stored.contains(QStringLiteral("pw-segreta-9")));
    const TCredenzialiAggiornamento letto = LeggiCredenzialiAggiornamento(p);
    EXPECT_EQ(letto.utente, QStringLiteral("rivenditore"));
    EXPECT_EQ(letto.password, QStringLiteral("pw-segreta-9"));
    // A value stored in clear (or sealed under another name) reads as empty.
    p.SetParam(QStringLiteral("H_AggiornamentoPassword"), QStringLiteral("in-chiaro"));
    EXPECT_TRUE(LeggiCredenzialiAggiornamento(p).password.isEmpty());
    p.SetParam(QStringLiteral("H_AggiornamentoPassword"), salvato(QStringLiteral("H_AggiornamentoUtente")));
    EXPECT_TRUE(LeggiCredenzialiAggiornamento(p).password.isEmpty());
    SetProgramSecretCodec(nullptr);
}

} // namespace

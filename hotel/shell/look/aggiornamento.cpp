#include "hotel/shell/look/aggiornamento.h"
#include "common/core/errors.h"
#include "common/db/dbaccess.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/secretcodec.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <memory>
#include <sys/stat.h>

namespace variz {

TNomiAggiornamento NomiAggiornamento(int edizione)
{
    switch (edizione) {
    case 1: return {QStringLiteral("updatehotel.inf"), QStringLiteral("Variz.exe")};
    case 2: return {QStringLiteral("updateorlevo.inf"), QStringLiteral("Orlevo.exe")};
    case 3: return {QStringLiteral("updateplus.inf"), QStringLiteral("Rezu.exe")};
    case 4: return {QStringLiteral("updatebeauty.inf"), QStringLiteral("Dirodo.exe")};
    case 5: return {QStringLiteral("updatebeach.inf"), QStringLiteral("Beach.exe")};
    default: throw Exception(QStringLiteral("Impossibile individuare l'applicativo corrente"));
    }
}

QByteArray TestoFileControllo(const QString& cartella, int edizione, const QString& versione,
                              const QList<TFileAggiornamento>& files)
{
    const TNomiAggiornamento nomi = NomiAggiornamento(edizione);
    const QString virgole = QString(versione).replace(u'.', u',');
    QStringList r;
    r << QStringLiteral("[update]") << QStringLiteral("newversion =") + versione << QStringLiteral("localversion=") + nomi.programma
      << QStringLiteral("[files]") << QStringLiteral("count=%1").arg(files.size());
    auto sezione = [&](int n, const QString& nome, const QString& descr) {
        r << QStringLiteral("[file%1]").arg(n) << QStringLiteral("url=") + QDir(cartella).filePath(nome)
          << QStringLiteral("newversion=") + virgole << QStringLiteral("targetdir={TMP}") << QStringLiteral("descr = ") + descr;
    };
    if (!files.isEmpty())
        sezione(1, files[0].nome, QStringLiteral("Aggiornamento %1 %2").arg(nomi.programma, versione));
    if (files.size() > 1 && files[1].selezionato)
        sezione(2, files[1].nome, QStringLiteral("Documentazione %1 %2").arg(nomi.programma, versione));
    return r.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

int ConfrontaVersioni(const QString& a, const QString& b)
{
    const QStringList pa = a.trimmed().split(QRegularExpression(QStringLiteral("[.,]")));
    const QStringList pb = b.trimmed().split(QRegularExpression(QStringLiteral("[.,]")));
    for (qsizetype i = 0; i < qMax(pa.size(), pb.size()); ++i) {
        const qlonglong x = i < pa.size() ? pa[i].toLongLong() : 0;
        const qlonglong y = i < pb.size() ? pb[i].toLongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

namespace {

bool scrivibileDaAltri(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return true;
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

} // namespace

std::optional<QByteArray> ChiaveAggiornamenti()
{
    const QString file = QDir(TDBAccess::ConfigDir()).filePath(QStringLiteral("aggiornamenti.pem"));
    if (!QFileInfo(file).isFile() || scrivibileDaAltri(file) || scrivibileDaAltri(TDBAccess::ConfigDir()))
        return std::nullopt;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool FirmaValida(const QString& file, const QByteArray& firma, const QByteArray& chiavePem)
{
    if (firma.isEmpty() || chiavePem.isEmpty())
        return false;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(chiavePem.constData(), int(chiavePem.size())), BIO_free);
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chiave(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!chiave)
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, chiave.get()) != 1)
        return false;
    while (!f.atEnd()) {
        const QByteArray pezzo = f.read(1 << 16);
        if (pezzo.isEmpty() && f.error() != QFileDevice::NoError)
            return false;
        if (EVP_DigestVerifyUpdate(ctx.get(), pezzo.constData(), size_t(pezzo.size())) != 1)
            return false;
    }
    return EVP_DigestVerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(firma.constData()), size_t(firma.size())) == 1;
}

bool InstallerFirmato(const QString& file, const QByteArray& chiavePem)
{
    QFile sig(file + QStringLiteral(".sig"));
    if (!sig.open(QIODevice::ReadOnly))
        return false;
    return FirmaValida(file, sig.readAll(), chiavePem);
}

bool VerificaAggiornamentoLocale(const QString& cartella, int edizione, const QString& versioneCorrente,
                                 const std::optional<QByteArray>& chiavePem, const LancioInstaller& lancia)
{
    try {
        if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
            return false;
        const QString controllo = QDir(cartella).filePath(NomiAggiornamento(edizione).fileControllo.toLower());
        if (!QFileInfo(controllo).isFile())
            return false;
        QSettings inf(controllo, QSettings::IniFormat);
        const QString nuova = inf.value(QStringLiteral("update/newversion")).toString();
        if (nuova.isEmpty() || ConfrontaVersioni(nuova, versioneCorrente) <= 0)
            return false;
        const QString installer = inf.value(QStringLiteral("file1/url")).toString();
        // Only a file of the update folder itself: the control file is shared on the network.
        if (installer.isEmpty() || QFileInfo(installer).absolutePath() != QFileInfo(cartella).absoluteFilePath()
            || !QFileInfo(installer).isFile())
            return false;
        if (!chiavePem)
            return false;
        // The folder is shared: the installer is copied to a private folder first, and the
        // copy is verified and run, so nobody can swap it between the check and the start.
        QTemporaryDir privata(QDir(QDir::tempPath()).filePath(QStringLiteral("variz-aggiornamento-XXXXXX")));
        if (!privata.isValid())
            return false;
        privata.setAutoRemove(false); // the installer outlives this program
        const QString copia = privata.filePath(QFileInfo(installer).fileName());
        if (!QFile::copy(installer, copia) || !QFile::copy(installer + QStringLiteral(".sig"), copia + QStringLiteral(".sig"))
            || !InstallerFirmato(copia, *chiavePem)) {
            QDir(privata.path()).removeRecursively();
            return false;
        }
        QFile(copia).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!lancia(copia, {QStringLiteral("/SILENT")}, cartella)) {
            QDir(privata.path()).removeRecursively();
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

QString CreaCartellaAggiornamento(TParametriAzienda& parametri, const QString& radice)
{
    const QString chiave = QStringLiteral("H_CartellaAggiornamento");
    const QString attuale = parametri.GetStringParam(chiave, QString());
    if (!attuale.isEmpty() || parametri.getNumeroPostazioni() != 1)
        return attuale;
    const QString cartella = QDir(radice).filePath(QStringLiteral("AGGIORNAMENTI"));
    if (!QDir().mkpath(cartella))
        throw Exception(QStringLiteral("Impossibile creare la cartella %1").arg(cartella));
    parametri.WriteParamAzienda(chiave, cartella);
    parametri.SetParam(chiave, cartella);
    return cartella;
}

namespace {

QString apri(const TParametriAzienda& p, const QString& chiave)
{
    const QString stored = p.GetStringParam(chiave, QString());
    SecretCodec* codec = ProgramSecretCodec();
    if (!codec || !SecretCodec::IsSealed(stored))
        return {};
    return codec->Open(stored, chiave).value_or(QString());
}

} // namespace

TCredenzialiAggiornamento LeggiCredenzialiAggiornamento(const TParametriAzienda& parametri)
{
    return {apri(parametri, QStringLiteral("H_AggiornamentoUtente")), apri(parametri, QStringLiteral("H_AggiornamentoPassword"))};
}

void SalvaCredenzialiAggiornamento(TParametriAzienda& parametri, const TCredenzialiAggiornamento& c)
{
    SecretCodec* codec = ProgramSecretCodec();
    if (!codec)
        throw Exception(QStringLiteral("Chiave di installazione non disponibile: credenziali non salvate"));
    const std::vector<std::pair<QString, QString>> valori = {
        {QStringLiteral("H_AggiornamentoUtente"), codec->Seal(c.utente, QStringLiteral("H_AggiornamentoUtente"))},
        {QStringLiteral("H_AggiornamentoPassword"), codec->Seal(c.password, QStringLiteral("H_AggiornamentoPassword"))}};
    parametri.WriteParamsAzienda(valori);
    for (const auto& [k, v] : valori)
        parametri.SetParam(k, v);
}

} // namespace variz

#include "hotel/settings/params/parametri.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/text/textsplit.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/parametriloader.h"
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <mutex>

namespace variz {

namespace {

std::mutex& hooksMutex()
{
    static std::mutex m;
    return m;
}

TParametriHooks& hooksSlot()
{
    static TParametriHooks hooks;
    return hooks;
}

std::shared_ptr<TBuildingAutomationManager>& buildingAutomationSlot()
{
    static std::shared_ptr<TBuildingAutomationManager> manager;
    return manager;
}

int localIdPostaz()
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback())
            continue;
        if (const auto id = IdPostazFromAddress(a.toString()))
            return *id;
    }
    return int(QRandomGenerator::global()->bounded(2147483647u));
}

} // namespace

const TParametriHooks& ParametriHooks()
{
    std::lock_guard lock(hooksMutex());
    return hooksSlot();
}

void SetParametriHooks(TParametriHooks hooks)
{
    std::lock_guard lock(hooksMutex());
    hooksSlot() = std::move(hooks);
}

std::shared_ptr<TBuildingAutomationManager> BuildingAutomation()
{
    std::lock_guard lock(hooksMutex());
    return buildingAutomationSlot();
}

void SetBuildingAutomation(std::shared_ptr<TBuildingAutomationManager> manager)
{
    std::lock_guard lock(hooksMutex());
    buildingAutomationSlot() = std::move(manager);
}

std::optional<int> IdPostazFromAddress(const QString& address)
{
    const QStringList parts = address.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    uint32_t value = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint n = part.toUInt(&ok);
        if (!ok || n > 255)
            return std::nullopt;
        value = (value << 8) | n;
    }
    return int(value);
}

TParametri::TParametri(TParametriContext context) : m_ctx(std::move(context))
{
    if (!m_ctx.azienda)
        throw Exception(QStringLiteral("Impostazioni dell'azienda non disponibili."));
    id_postaz = m_ctx.hasIdPostaz ? m_ctx.idPostaz : localIdPostaz();
    Refresh();
}

TParametri::~TParametri() = default;

void TParametri::Refresh()
{
    TParametriLoader(*this).Run();
}

int TParametri::GetFasciaNumeroFromTime(TDateTime orario) const
{
    try {
        const TFormatSettings& fs = TFormatSettings::Italian();
        const QString bands[3][2] = {{h_centroricavo1_orainizio, h_centroricavo1_orafine},
                                     {h_centroricavo2_orainizio, h_centroricavo2_orafine},
                                     {h_centroricavo3_orainizio, h_centroricavo3_orafine}};
        const TDateTime t = TimeOf(orario);
        int result = -1;
        for (int i = 0; i < 3; ++i) {
            TDateTime from = 0, to = 0;
            if (!TryStrToTime(bands[i][0], from, fs) || !TryStrToTime(bands[i][1], to, fs))
                continue;
            if (from <= t && t <= to)
                result = i + 1;
        }
        return result;
    } catch (...) {
        return 0;
    }
}

void TParametri::ReadECRLineValues(int& nMaxChr, int& nMaxDesc) const
{
    if (!collegamenti[8].attivo) {
        nMaxChr = 40;
        nMaxDesc = 27;
        return;
    }
    const TPostazione& ws = m_ctx.azienda->Postazione();
    auto charDescr = [&](int def) { return ws.GetIntParam(QStringLiteral("7Ext_Rc_CharDescr"), def); };
    auto charLinea = [&](int def) { return ws.GetIntParam(QStringLiteral("7Ext_Rc_CharLinea"), def); };
    switch (regcassa_tipo) {
    case 0: case 11: case 20:
        nMaxChr = 32; nMaxDesc = 22; return;
    case 1:
        nMaxChr = charLinea(30); nMaxDesc = charDescr(20); return;
    case 3: case 5: case 7: case 14: case 17: case 21:
        nMaxDesc = charDescr(20); nMaxChr = nMaxDesc + 12; return;
    case 4: case 12: case 13: case 19:
        nMaxChr = 32; nMaxDesc = 20; return;
    case 8:
        nMaxDesc = charDescr(30); nMaxChr = nMaxDesc + 12; return;
    case 9:
        nMaxChr = ws.GetIntParam(QStringLiteral("7Ext_Rc_EpsonFPMaxChr"), 40); nMaxDesc = charDescr(20); return;
    case 10:
        nMaxChr = 24; nMaxDesc = 14; return;
    case 16:
        nMaxChr = charLinea(27); nMaxDesc = nMaxChr - 12; return;
    case 18:
        nMaxDesc = charDescr(15); nMaxChr = nMaxDesc + 12; return;
    default:
        throw Exception(QStringLiteral("Il registratore di cassa specificato non supporta la stampa richiesta."));
    }
}

QString TParametri::GetFormatoDocumenti(bool isRistorante, bool isProforma, bool isFatturaAgenzia,
                                        bool isModGrafPerGiorno) const
{
    return formato_documenti[8 * isRistorante + 4 * isProforma + 2 * isFatturaAgenzia + isModGrafPerGiorno];
}

QString TParametri::GetReportDocumenti(bool isRistorante, bool isProforma, bool isFatturaAgenzia,
                                       bool isModGrafPerGiorno) const
{
    return report_documenti[8 * isRistorante + 4 * isProforma + 2 * isFatturaAgenzia + isModGrafPerGiorno];
}

QString TParametri::ElaboraParamExport(const QString& key, TTipoExport tipoExport) const
{
    try {
        const TParametriAzienda& az = *m_ctx.azienda;
        QString text = az.GetStringParam(QStringLiteral("H_ExportMultiTraf2000"), QString());
        switch (tipoExport) {
        case TTipoExport::teLemco: text += az.GetStringParam(QStringLiteral("H_ExportMultiTraf2000LEMCO"), QString()); break;
        case TTipoExport::teSeac: text += az.GetStringParam(QStringLiteral("H_ExportMultiTraf2000SEAC"), QString()); break;
        case TTipoExport::teExpCont20: text += az.GetStringParam(QStringLiteral("H_ExportMultiTraf2000EXPCONT20"), QString()); break;
        case TTipoExport::teNessuno: break;
        }
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            const QStringList parts = SplitQuotedString(line, u'=');
            // A line without "=" has no value: it never matches.
            if (parts.size() >= 2 && parts[0] == key)
                return parts[1];
        }
    } catch (...) {
    }
    return {};
}

void TParametri::LoadListiniATempoTavoli(const QString& content)
{
    listiniATempo_Tavoli.clear();
    for (const QString& line : content.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList parts = SplitQuotedString(line, u',');
        if (parts.size() < 2)
            continue;
        const int listino = StrToInt(parts[0].trimmed());
        QStringList& tables = listiniATempo_Tavoli[listino];
        const QString table = parts[1].trimmed();
        bool present = false;
        for (const QString& t : tables)
            present = present || t.compare(table, Qt::CaseInsensitive) == 0;
        if (!present) {
            tables.append(table);
            std::sort(tables.begin(), tables.end(), [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
        }
    }
}

} // namespace variz

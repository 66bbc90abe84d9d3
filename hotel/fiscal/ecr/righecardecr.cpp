#include "hotel/fiscal/ecr/righecardecr.h"
#include "common/core/formatsettings.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/impostazioniecr.h"

namespace variz {

QList<QStringList> RigheCardECR(const TFattura& f, const TImpostazioniECR& imp, const TEtichetteCardECR& e)
{
    QList<QStringList> gruppi;
    if (imp.stampa_residuocard && !f.note[4].trimmed().isEmpty()) {
        const QString saldo = Format(QStringLiteral("%.2f"), {Variant(f.residuoCard)}, imp.formato);
        QStringList g;
        for (const QString& s : e.saldo)
            g << (s.contains(QStringLiteral("%1")) ? s.arg(saldo) : s);
        gruppi << g;
    }
    if (imp.stampa_punticard && f.punticard > 0)
        gruppi << QStringList{e.punti.arg(f.punticard)};
    if (imp.stampa_nomecard && !f.nomecard.trimmed().isEmpty()) {
        const auto nome = [&](const QString& s) { return e.normalizzaNome ? TFattura1::NormalizzaTestoECR(s) : s; };
        const qsizetype p = f.nomecard.indexOf(u'§');
        if (p < 0)
            gruppi << QStringList{e.nome.arg(nome(f.nomecard))};
        else
            gruppi << QStringList{e.nome.arg(nome(f.nomecard.left(p))), e.nomeSeguito.arg(nome(f.nomecard.mid(p + 1)))};
    }
    if (imp.stampa_numerocard && f.numerocard != 0)
        gruppi << QStringList{e.numero.arg(f.numerocard)};
    return gruppi;
}

} // namespace variz

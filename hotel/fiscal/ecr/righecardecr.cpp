#include "hotel/fiscal/ecr/righecardecr.h"
#include "common/core/formatsettings.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/impostazioniecr.h"

namespace variz {

QList<QStringList> RigheCardECR(const TFattura& f, const TImpostazioniECR& imp, const TEtichetteCardECR& e)
{
    QList<QStringList> gruppi;
    const auto taglia = [](const QString& riga, int larghezza) { return larghezza > 0 ? riga.left(larghezza) : riga; };
    if (imp.stampa_residuocard && !f.note[4].trimmed().isEmpty()) {
        const QString saldo = Format(e.formatoSaldo, {Variant(f.residuoCard)}, e.formato ? *e.formato : imp.formato);
        QStringList g;
        for (const QString& s : e.saldo)
            g << taglia(s.contains(QStringLiteral("%1")) ? s.arg(saldo) : s, e.larghezza);
        gruppi << g;
    }
    if (imp.stampa_punticard && f.punticard > 0)
        gruppi << QStringList{taglia(e.punti.arg(f.punticard), e.larghezza)};
    if (imp.stampa_nomecard && !f.nomecard.trimmed().isEmpty()) {
        const auto nome = [&](const QString& s) { return e.normalizzaNome ? TFattura1::NormalizzaTestoECR(s) : s; };
        const qsizetype p = f.nomecard.indexOf(u'§');
        if (p < 0)
            gruppi << QStringList{taglia(e.nome.arg(nome(f.nomecard)), e.larghezzaNome)};
        else
            gruppi << QStringList{taglia(e.nome.arg(nome(f.nomecard.left(p))), e.larghezzaNome),
                                  taglia(e.nomeSeguito.arg(nome(f.nomecard.mid(p + 1))), e.larghezzaNome)};
    }
    if (imp.stampa_numerocard && f.numerocard != 0)
        gruppi << QStringList{taglia(e.numero.arg(f.numerocard), e.larghezza)};
    return gruppi;
}

} // namespace variz

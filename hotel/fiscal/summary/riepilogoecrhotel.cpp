#include "hotel/fiscal/summary/riepilogoecrhotel.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "hotel/fiscal/summary/dmriepilogoecr.h"

namespace variz {

QString TRiepilogoECRHotel::DescrizioneSettore(int idSettore)
{
    Cursor cur(*m_db, QStringLiteral("SELECT DESCRIZIONE FROM SETTORI WHERE ID = :ID"));
    cur.setParam(QStringLiteral("ID"), Variant(idSettore));
    cur.open();
    return cur.eof() ? QString() : cur.field(0).toString();
}

std::optional<TIdsRiepilogoECR> TRiepilogoECRHotel::UltimoRiepilogo(int idSettore)
{
    Cursor cur(*m_db, QStringLiteral("SELECT ID_MOVFISC, ID_MOVPAG, ID_STMOVTAV, ID_PRNOTA, ID_MOVCARD FROM RIEPILOGHI_ECR "
                                     "WHERE ID_SETTORE = :ID ORDER BY DATAORA DESC, ID DESC"));
    cur.setParam(QStringLiteral("ID"), Variant(idSettore));
    cur.open();
    if (cur.eof())
        return std::nullopt;
    TIdsRiepilogoECR ids;
    ids.idMovFisc = cur.field(0).toInt64();
    ids.idMovPag = cur.field(1).toInt64();
    ids.idStMovTav = cur.field(2).toInt64();
    ids.idPrNota = cur.field(3).toInt64();
    ids.idMovCard = cur.field(4).toInt64();
    return ids;
}

void TRiepilogoECRHotel::Imposta(TdmRiepilogoECR& r, const TOpzioniRiepilogoECR& o)
{
    r.FTipo = o.tipiDocumento;
    r.FDal = o.dal;
    r.FAl = o.al;
    r.FNoDalle = r.FNoAlle = !o.limitiOrari;
    r.FDalle = TimeOf(o.dal);
    r.FAlle = TimeOf(o.al);
    r.FSettore = o.idSettore;
    r.FSettoreDesc = o.descrizioneSettore;
    r.FSuffisso = o.suffisso;
    r.FCameriere = o.cameriere;
    r.FCameriereDesc = o.descrizioneCameriere;
    r.FTipoCli = o.tipoCliente;
    r.FTipoCliDesc = o.descrizioneTipoCliente;
    r.FNominativo = o.cliente;
    r.FNominativoDesc = o.descrizioneCliente;
    r.FUtente = o.utente;
    r.FRiepLayout = o.definitivo ? tlDefinitiva : tlDefault;
    r.FDettaglioBuoniPasto = o.dettaglioTicket;
    r.FRiepilogoCategorie = o.riepilogoCategorie;
    r.FRiepilogoCassaContanti = o.riepilogoCassa;
    r.FStampaSuRegCassa = o.stampaSuRegistratore;
    r.FLastRiepMovFisc = o.ultimo.idMovFisc;
    r.FLastRiepMovPag = o.ultimo.idMovPag;
    r.FLastRiepStMovTav = o.ultimo.idStMovTav;
    r.FLastRiepPrNota = o.ultimo.idPrNota;
    r.FLastRiepMovCard = o.ultimo.idMovCard;
    r.FChiusuraGestionale = o.chiusuraGestionale;
    r.FImportoContanti = o.contanti;
    r.FImportoCartaCredito = o.cartaCredito;
    r.FImportoCard = o.card;
    r.FImportoTicket = o.ticket;
    r.FImportoSospeso = o.sospeso;
    r.FnMaxChr = o.caratteriRiga;
    r.FnMaxDesc = o.caratteriDescrizione;
}

void TRiepilogoECRHotel::RiepilogoECR(const TOpzioniRiepilogoECR& opzioni, bool chiusuraServerRT)
{
    TdmRiepilogoECR r(*m_db);
    Imposta(r, opzioni);
    r.RiepilogoECR(chiusuraServerRT);
}

void RegisterRiepilogoECRHotel()
{
    SetRiepilogoECRFactory([] { return std::make_unique<TRiepilogoECRHotel>(dbAzienda()); });
}

void UnregisterRiepilogoECRHotel()
{
    SetRiepilogoECRFactory({});
}

} // namespace variz

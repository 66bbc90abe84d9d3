#pragma once
// The logos the login shows, kept in the configuration database's file store: the edition's
// own logo and the dealer's. The first file of the kind is used, whatever its company or
// workstation.
#include <QByteArray>

namespace variz {

class Connection;

// The file kind of an edition's logo: 19 hotel, 18 restaurant, 17 hotel plus, 30 beauty,
// 31 beach; 0 for other numbers.
int TipoFileLogo(int edizione);
inline constexpr int kTipoFileLogoDistributore = 15;

// The content of the first file of that kind; empty when there is none (or kind 0).
QByteArray LeggiLogo(Connection& config, int tipo);

} // namespace variz

#include "varizctl/command.h"
#include "common/text/crc32.h"
#include <QFile>
#include <cstdio>
#include <vector>

namespace {

int run(varizctl::Context& ctx)
{
    if (!ctx.args.isEmpty()) {
        ctx.err << "uso: varizctl crc32 < file\n";
        return varizctl::Usage;
    }
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        ctx.err << "crc32: impossibile leggere lo standard input\n";
        return varizctl::Failed;
    }
    std::vector<char> buffer(1 << 16);
    uint32_t reg = 0xFFFFFFFFu;
    for (;;) {
        const qint64 n = in.read(buffer.data(), qint64(buffer.size()));
        if (n < 0) {
            ctx.err << "crc32: errore di lettura dello standard input\n";
            return varizctl::Failed;
        }
        if (n == 0)
            break;
        reg = variz::Crc32Update(reg, buffer.data(), n);
    }
    ctx.out << QString::number(~reg, 16).toUpper().rightJustified(8, u'0') << "\n";
    return varizctl::Ok;
}

const varizctl::Registrar reg({QStringLiteral("crc32"),
                               QStringLiteral("crc32  CRC-32 dello standard input (8 cifre esadecimali)"),
                               run});

} // namespace

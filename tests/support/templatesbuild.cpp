// test_templates: builds the schema template of one kind of database (azienda, cfg or alt)
// into the template folder, as the set-up of a CTest run, so that no test waits for it.
#include "support/schematemplate.h"
#include <QTextStream>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    using variz::DatabaseKind;
    const QString name = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    DatabaseKind kind;
    if (name == u"azienda")
        kind = DatabaseKind::Azienda;
    else if (name == u"cfg")
        kind = DatabaseKind::Cfg;
    else if (name == u"alt")
        kind = DatabaseKind::Alt;
    else {
        std::fprintf(stderr, "uso: test_templates azienda|cfg|alt\n");
        return 2;
    }
    try {
        QTextStream(stdout) << variz::test::SchemaTemplate(kind) << "\n";
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

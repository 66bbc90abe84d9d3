// Stand-in for a register driver program that works through exchange files:
//   fake_register_driver <input file> <output file> <mode>
// waits (up to 10 s) for the input file, keeps its bytes in "<output file>.received",
// removes it and, by mode, answers: "ok" an XML answer with ESITO OK, "ko" one with two
// exceptions, "noesito" XML without ESITO, "plain" a text that is not XML, "none" nothing,
// "lines=A|B|..." the lines A, B, ... each ended by CR LF.
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 4)
        return 2;
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QByteArray mode = argv[3];
    for (int i = 0; i < 500 && !QFileInfo::exists(input); ++i)
        QThread::msleep(20);
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray job = in.readAll();
    in.close();
    QFile kept(output + QStringLiteral(".received"));
    if (kept.open(QIODevice::WriteOnly))
        kept.write(job);
    kept.close();
    QFile::remove(input);

    QByteArray answer;
    if (mode == "ok")
        answer = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<RISPOSTA><ESITO>ok</ESITO></RISPOSTA>";
    else if (mode == "ko")
        answer = "<?xml version=\"1.0\"?><RISPOSTA><ESITO>KO</ESITO><ECCEZIONE>"
                 "<NUMERO_RIGA_ECCEZIONE>2</NUMERO_RIGA_ECCEZIONE>"
                 "<DESC_ERRORE_ECCEZIONE>Reparto inesistente</DESC_ERRORE_ECCEZIONE>"
                 "<NUMERO_RIGA_ECCEZIONE>3</NUMERO_RIGA_ECCEZIONE>"
                 "<DESC_ERRORE_ECCEZIONE>Importo errato</DESC_ERRORE_ECCEZIONE>"
                 "</ECCEZIONE></RISPOSTA>";
    else if (mode == "noesito")
        answer = "<?xml version=\"1.0\"?><RISPOSTA><STATO>pronto</STATO></RISPOSTA>";
    else if (mode.startsWith("lines="))
        answer = mode.mid(6).replace('|', "\r\n") + "\r\n";
    else if (mode == "plain")
        answer = "ERRORE 12";
    else
        return 0;
    // The answer appears whole: written aside, then renamed.
    QFile tmp(output + QStringLiteral(".tmp"));
    if (!tmp.open(QIODevice::WriteOnly))
        return 1;
    tmp.write(answer);
    tmp.close();
    return QFile::rename(tmp.fileName(), output) ? 0 : 1;
}

#pragma once
// TRTFile: one file taken from a telematic register (an e-receipt PDF): its name, where
// it came from and its bytes.
#include <QByteArray>
#include <QString>

namespace variz {

class TRTFile
{
public:
    QString FFileName;
    QString FFilePath;       // the address it was read from
    QByteArray FFileContent;

    // The content in standard Base64.
    QByteArray EncodeBase64() const { return FFileContent.toBase64(); }
};

} // namespace variz

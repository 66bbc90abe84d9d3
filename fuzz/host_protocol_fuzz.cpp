// The host's request road as a device reaches it: request texts, separated by zero bytes, each
// read by the envelope, by every method's request reader and by the dispatcher of a request
// manager that answers fixed data (the one of the host tests), over a store of its own made
// afresh for each input, in which clients 1 and 2 are registered, the list checksum is that of
// the fixed clock and every table holds lines 1 and 2 (so that a close is compared with them).
// The requests of one input reach the same manager in order, so that a read followed by a
// close, or a request sent twice, are reached too.
// The envelope refuses only with its reader's error; a method's reader refuses only with a
// reader's error, and what it reads writes to a text that reads and writes to the same text;
// every answer of the dispatcher is a JSON-RPC answer with exactly one of "result" and "error".
#include "common/core/clock.h"
#include "common/json/jsonvalue.h"
#include "fuzz/fuzzcheck.h"
#include "host/protocol/methodtable.h"
#include "tests/host/core/recordingrequestmanager.h"

#include <QSet>
#include <QTemporaryDir>

using namespace znh;

namespace {

const QString FrontEndPath = QStringLiteral("/ZVRPCFrontEnd");
const QString Peer = QStringLiteral("127.0.0.1");

void ReadEnvelope(const QString& text)
{
    try {
        const TBaseRequestParser parser(text);
        parser.ToObject();
        parser.GetMethod();
    } catch (const EParserException& e) {
        FUZZ_CHECK(!e.message().isEmpty());
    }
}

// One method of each request class: the list methods share one reader.
const std::vector<const TMethodInfo*>& OneMethodPerRequestClass()
{
    static const std::vector<const TMethodInfo*> methods = [] {
        std::vector<const TMethodInfo*> result;
        QSet<QByteArray> classes;
        for (const TMethodInfo& info : MethodTable())
            if (!classes.contains(info.requestClass)) {
                classes.insert(info.requestClass);
                result.push_back(&info);
            }
        return result;
    }();
    return methods;
}

void ReadWithEveryMethod(const QString& text)
{
    for (const TMethodInfo* method : OneMethodPerRequestClass()) {
        const TMethodInfo& info = *method;
        QString once;
        try {
            once = info.requestRoundTrip(text);
        } catch (const variz::Exception& e) {
            FUZZ_CHECK(!e.message().isEmpty());
            continue;
        }
        FUZZ_CHECK(info.requestRoundTrip(once) == once);
    }
}

void CheckAnswer(const QString& answer)
{
    const std::optional<JsonValue> json = JsonValue::tryParse(answer);
    FUZZ_CHECK(json.has_value());
    FUZZ_CHECK(json->isObject());
    FUZZ_CHECK(json->find(u"jsonrpc") != nullptr);
    FUZZ_CHECK((json->find(u"result") != nullptr) != (json->find(u"error") != nullptr));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool clockSet = [] {
        variz::ProgramClock::setMachineClock([] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0)); });
        return true;
    }();
    (void)clockSet;

    QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    TRecordingRequestManager manager(TRequestManagerConfig(), folder.path());
    manager.Storage().Clients().RegisterClient(1, QStringLiteral("Client1"), QStringLiteral("10.0.0.1"), true);
    manager.Storage().Clients().RegisterClient(2, QStringLiteral("Client2"), QStringLiteral("10.0.0.2"), true);
    manager.RefreshListCheckSum();
    for (int id = 1; id <= 2; ++id)
        manager.ContentOrders.push_back(CreateOrderLine(id, 12, 0, 0, "A", variz::Currency::fromUnits(id),
                                                        variz::Currency::fromUnits(1), 1, oltItem, 0, false, 0,
                                                        QString(), 0, QString(), 0, 0));

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& part : input.split('\0')) {
        const QString text = QString::fromUtf8(part);
        ReadEnvelope(text);
        ReadWithEveryMethod(text);
        CheckAnswer(manager.HandleRequest(TSVCustomInfo(), FrontEndPath, text, Peer));
    }
    return 0;
}

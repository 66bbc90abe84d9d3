#include "common/sys/sysinfo.h"

#include "common/core/clock.h"

#include <QHash>
#include <QLocale>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace variz {

namespace {

// International dialling codes by ISO 3166 country code.
const QHash<QString, int>& dialCodes()
{
    static const QHash<QString, int> codes = {
        {"AD", 376}, {"AE", 971}, {"AF", 93},  {"AG", 1},   {"AL", 355}, {"AM", 374}, {"AO", 244},
        {"AR", 54},  {"AT", 43},  {"AU", 61},  {"AZ", 994}, {"BA", 387}, {"BB", 1},   {"BD", 880},
        {"BE", 32},  {"BF", 226}, {"BG", 359}, {"BH", 973}, {"BI", 257}, {"BJ", 229}, {"BN", 673},
        {"BO", 591}, {"BR", 55},  {"BS", 1},   {"BT", 975}, {"BW", 267}, {"BY", 375}, {"BZ", 501},
        {"CA", 1},   {"CD", 243}, {"CF", 236}, {"CG", 242}, {"CH", 41},  {"CI", 225}, {"CL", 56},
        {"CM", 237}, {"CN", 86},  {"CO", 57},  {"CR", 506}, {"CU", 53},  {"CV", 238}, {"CY", 357},
        {"CZ", 420}, {"DE", 49},  {"DJ", 253}, {"DK", 45},  {"DM", 1},   {"DO", 1},   {"DZ", 213},
        {"EC", 593}, {"EE", 372}, {"EG", 20},  {"ER", 291}, {"ES", 34},  {"ET", 251}, {"FI", 358},
        {"FJ", 679}, {"FM", 691}, {"FO", 298}, {"FR", 33},  {"GA", 241}, {"GB", 44},  {"GD", 1},
        {"GE", 995}, {"GH", 233}, {"GI", 350}, {"GL", 299}, {"GM", 220}, {"GN", 224}, {"GQ", 240},
        {"GR", 30},  {"GT", 502}, {"GW", 245}, {"GY", 592}, {"HK", 852}, {"HN", 504}, {"HR", 385},
        {"HT", 509}, {"HU", 36},  {"ID", 62},  {"IE", 353}, {"IL", 972}, {"IN", 91},  {"IQ", 964},
        {"IR", 98},  {"IS", 354}, {"IT", 39},  {"JM", 1},   {"JO", 962}, {"JP", 81},  {"KE", 254},
        {"KG", 996}, {"KH", 855}, {"KM", 269}, {"KN", 1},   {"KP", 850}, {"KR", 82},  {"KW", 965},
        {"KZ", 7},   {"LA", 856}, {"LB", 961}, {"LC", 1},   {"LI", 423}, {"LK", 94},  {"LR", 231},
        {"LS", 266}, {"LT", 370}, {"LU", 352}, {"LV", 371}, {"LY", 218}, {"MA", 212}, {"MC", 377},
        {"MD", 373}, {"ME", 382}, {"MG", 261}, {"MK", 389}, {"ML", 223}, {"MM", 95},  {"MN", 976},
        {"MO", 853}, {"MR", 222}, {"MT", 356}, {"MU", 230}, {"MV", 960}, {"MW", 265}, {"MX", 52},
        {"MY", 60},  {"MZ", 258}, {"NA", 264}, {"NE", 227}, {"NG", 234}, {"NI", 505}, {"NL", 31},
        {"NO", 47},  {"NP", 977}, {"NZ", 64},  {"OM", 968}, {"PA", 507}, {"PE", 51},  {"PG", 675},
        {"PH", 63},  {"PK", 92},  {"PL", 48},  {"PR", 1},   {"PS", 970}, {"PT", 351}, {"PY", 595},
        {"QA", 974}, {"RO", 40},  {"RS", 381}, {"RU", 7},   {"RW", 250}, {"SA", 966}, {"SC", 248},
        {"SD", 249}, {"SE", 46},  {"SG", 65},  {"SI", 386}, {"SK", 421}, {"SL", 232}, {"SM", 378},
        {"SN", 221}, {"SO", 252}, {"SR", 597}, {"SS", 211}, {"SV", 503}, {"SY", 963}, {"SZ", 268},
        {"TD", 235}, {"TG", 228}, {"TH", 66},  {"TJ", 992}, {"TL", 670}, {"TM", 993}, {"TN", 216},
        {"TR", 90},  {"TT", 1},   {"TW", 886}, {"TZ", 255}, {"UA", 380}, {"UG", 256}, {"US", 1},
        {"UY", 598}, {"UZ", 998}, {"VA", 39},  {"VC", 1},   {"VE", 58},  {"VN", 84},  {"XK", 383},
        {"YE", 967}, {"ZA", 27},  {"ZM", 260}, {"ZW", 263},
    };
    return codes;
}

} // namespace

QString LastErrorText()
{
    const int code = errno;
    char buffer[512];
    // The GNU strerror_r returns the text, which may or may not be in buffer.
    const char* text = strerror_r(code, buffer, sizeof buffer);
    return QString::fromLocal8Bit(text).left(512);
}

void GetOSVersionInfo(OSVersionInfo& info)
{
    info = OSVersionInfo{};
    struct utsname u;
    if (uname(&u) != 0)
        return;
    info.platform = QString::fromLatin1(u.sysname);
    info.servicePack = QString::fromLatin1(u.release);
    // "6.1.0-18-amd64": the leading digits of the first three dot-separated fields.
    const QStringList fields = info.servicePack.split(u'.');
    int* numbers[] = {&info.major, &info.minor, &info.build};
    for (int i = 0; i < 3 && i < fields.size(); ++i) {
        QString digits;
        for (QChar c : fields.at(i)) {
            if (!c.isDigit())
                break;
            digits += c;
        }
        *numbers[i] = digits.toInt();
    }
}

bool IsVistaOrLater()
{
    return true;
}

QString WindowsUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    struct passwd pw;
    struct passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name).trimmed();
    return qEnvironmentVariable("USER").trimmed();
}

int CountryDialCode(int territory)
{
    const QString code = QLocale::territoryToCode(QLocale::Territory(territory));
    return dialCodes().value(code, 0);
}

int GetCountryCode()
{
    // Only the locale's territory is read here; nothing is formatted with the locale.
    return CountryDialCode(int(QLocale::system().territory()));
}

TDateTime DSTChangeTime(bool start, int year)
{
    const int y = year < 0 ? ProgramClock::now().date().year() : year;
    TDateTime day = EncodeDate(y, start ? 3 : 10, 31);
    // DayOfWeek counts from Sunday = 1, so the days back to Sunday are DayOfWeek - 1.
    day -= DayOfWeek(day) - 1;
    return day + (start ? EncodeTime(2, 0, 0) : EncodeTime(3, 0, 0));
}

} // namespace variz

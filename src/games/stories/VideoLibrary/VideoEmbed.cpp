/*
 * Builds the embedded player's page and decides when the web view gets it. The free functions
 * check the two services' identifier shapes, compose the player address, the load key and the
 * page, judge navigations, and read the reachability probe's answer from the page title.
 * VideoEmbedCoordinator drives them: update() compares the key of the current arguments with the
 * stored one, and load() builds the page, emits loadPage and restarts a single-shot timer whose
 * hand() passes the latest page to the attached web view. Each load raises m_loads, so only a
 * probe answer tagged with that count is accepted.
 */
#include "VideoEmbed.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace VideoEmbed {

namespace {
constexpr auto mainlandHost = "player.bilibili.com";
constexpr auto overseasHost = "www.youtube-nocookie.com";
constexpr auto probeMark = "pipwhistle-probe:";

// Only ASCII letters and digits pass, plus '_' and '-' when allowPunctuation is set; any other
// character fails, including non-ASCII letters such as 'é'.
bool isWordCharacter(QChar c, bool allowPunctuation)
{
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
        return true;
    return allowPunctuation && (u == '_' || u == '-');
}

bool isOwnPage(const QUrl &url, const QString &ownPage)
{
    if (ownPage.isEmpty() || url.scheme() != "data"_L1)
        return false;
    const QByteArray encoded = url.toEncoded();
    const qsizetype comma = encoded.indexOf(',');
    // The part before the first comma is compared case-insensitively, so both "data:text/html,"
    // and "DATA:TEXT/HTML;charset=utf-8," are accepted.
    if (comma < 0 || !encoded.first(comma).toLower().startsWith("data:text/html"))
        return false;
    // An exact match on the percent-decoded bytes after the first comma; an empty ownPage never
    // matches, so before any load no data address passes.
    return QByteArray::fromPercentEncoding(encoded.mid(comma + 1)) == ownPage.toUtf8();
}
} // namespace

QString host(VideoNetworkRoute route)
{
    return QString::fromLatin1(route == VideoNetworkRoute::china ? mainlandHost : overseasHost);
}

QString origin(VideoNetworkRoute route)
{
    return u"https://"_s + host(route);
}

bool isYoutubeID(const QString &id)
{
    return id.size() == 11 && std::all_of(id.begin(), id.end(), [](QChar c) { return isWordCharacter(c, true); });
}

bool isBilibiliBVID(const QString &id)
{
    // The prefix is case-sensitive, and the remaining ten characters exclude '_' and '-'.
    return id.size() == 12 && id.startsWith("BV"_L1)
           && std::all_of(id.begin() + 2, id.end(), [](QChar c) { return isWordCharacter(c, false); });
}

QString embedURL(VideoNetworkRoute route, const QString &youtubeID, const QString &bilibiliBVID)
{
    if (route == VideoNetworkRoute::overseas) {
        // A malformed identifier gives an empty address; the page is then built with an empty
        // frame source.
        if (!isYoutubeID(youtubeID))
            return {};
        return origin(route) + u"/embed/"_s + youtubeID + u"?autoplay=1&playsinline=1&rel=0&modestbranding=1"_s;
    }
    if (!isBilibiliBVID(bilibiliBVID))
        return {};
    return origin(route) + u"/player.html?bvid="_s + bilibiliBVID
           + u"&page=1&autoplay=1&muted=0&high_quality=1&danmaku=0"_s;
}

QString loadKey(VideoNetworkRoute route, const QString &embedURL, int playbackToken)
{
    // Never empty, even for an empty address, since it always holds two colons; setCovered relies
    // on an empty key meaning nothing has loaded.
    return VideoRoutes::rawValue(route) + u':' + embedURL + u':' + QString::number(playbackToken);
}

QString escapeTitle(const QString &title)
{
    QString escaped = title;
    // '&' goes first: replaced after '<', the "&lt;" just written would become "&amp;lt;".
    escaped.replace(u'&', u"&amp;"_s);
    escaped.replace(u'<', u"&lt;"_s);
    escaped.replace(u'"', u"&quot;"_s);
    return escaped;
}

QString pageText(const QString &escapedTitle, const QString &embedURL)
{
    return u"<!doctype html><html><head>"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0, maximum-scale=1.0\">"
           "<style>html,body{margin:0;width:100%;height:100%;background:#fff7e6;overflow:hidden}"
           "iframe{width:100%;height:100%;border:0}</style>"
           "</head><body>"
           "<iframe title=\""_s
           + escapedTitle + u"\" src=\""_s + embedURL
           + u"\" allow=\"accelerometer; autoplay; clipboard-write; encrypted-media; gyroscope; picture-in-picture; web-share\""
             " allowfullscreen></iframe></body></html>"_s;
}

bool navigationAllowed(const QUrl &url, bool isMainFrame, const QString &ownPage)
{
    if (!isMainFrame)
        return true;
    if (isOwnPage(url, ownPage))
        return true;
    const QString target = url.host().toLower();
    return !target.isEmpty() && (target == QLatin1String(mainlandHost) || target == QLatin1String(overseasHost));
}

QString reachabilityProbe(const QString &embedURL, int load)
{
    // A one-element JSON array quotes and escapes the address; dropping its brackets leaves a
    // JavaScript string literal, e.g. ["a\"b"] becomes "a\"b".
    const QByteArray quoted = QJsonDocument(QJsonArray{embedURL}).toJson(QJsonDocument::Compact);
    const QString tag = QLatin1String(probeMark) + QString::number(load);
    // A request that may not read the answer still fails when the host cannot be
    // reached, and only then.
    return u"fetch("_s + QString::fromUtf8(quoted.sliced(1, quoted.size() - 2))
           + u", {mode: 'no-cors', cache: 'no-store', credentials: 'omit'}).then("_s
           + u"() => { document.title = '"_s + tag + u":online'; }, "_s
           + u"() => { document.title = '"_s + tag + u":offline'; })"_s;
}

std::optional<bool> probeAnswer(const QString &title, int load)
{
    const QString tag = QLatin1String(probeMark) + QString::number(load);
    if (title == tag + u":online"_s)
        return true;
    if (title == tag + u":offline"_s)
        return false;
    return std::nullopt;
}

} // namespace VideoEmbed

VideoEmbedCoordinator::VideoEmbedCoordinator(QObject *parent)
    : QObject(parent)
{
    m_handing.setSingleShot(true);
    m_handing.setInterval(handDelayMs);
    connect(&m_handing, &QTimer::timeout, this, &VideoEmbedCoordinator::hand);
}

void VideoEmbedCoordinator::attach(QObject *webView)
{
    // Both are cleared so that a fresh web view gets the page even when the key is unchanged;
    // while covered, update() returns early and the load waits for setCovered(false).
    m_webView = webView;
    m_attached = true;
    m_loadedKey.clear();
    m_loadedPage.clear();
    update();
}

void VideoEmbedCoordinator::setArguments(const VideoEmbedArguments &arguments)
{
    m_arguments = arguments;
    if (m_attached)
        update();
}

void VideoEmbedCoordinator::update()
{
    if (m_covered)
        return;
    const QString url = VideoEmbed::embedURL(m_arguments.route, m_arguments.youtubeID, m_arguments.bilibiliBVID);
    const QString key = VideoEmbed::loadKey(m_arguments.route, url, m_arguments.playbackToken);
    if (key == m_loadedKey)
        return;
    // Stored before the load: a page that fails is not retried by later updates.
    m_loadedKey = key;
    load(url);
}

void VideoEmbedCoordinator::load(const QString &embedURL)
{
    m_loadedURL = embedURL;
    // The blank page counts too, so a probe begun before covering answers with an old number that
    // probeAnswer no longer accepts.
    ++m_loads;
    m_loadedPage = VideoEmbed::pageText(VideoEmbed::escapeTitle(m_arguments.title), embedURL);
    m_loadedBase = QUrl(VideoEmbed::origin(m_arguments.route));
    emit loadPage(m_loadedPage, m_loadedBase);
    // Restarting a running single-shot timer postpones it, so two loads within handDelayMs hand
    // only the later page, once.
    m_handing.start();
}

void VideoEmbedCoordinator::hand()
{
    // m_webView is a QPointer: a destroyed web view leaves it null and nothing is handed;
    // invokeMethod returns false when no matching loadHtml exists.
    if (m_webView
        && !QMetaObject::invokeMethod(m_webView, "loadHtml", Q_ARG(QString, m_loadedPage), Q_ARG(QUrl, m_loadedBase)))
        qWarning("VideoEmbedCoordinator: %s cannot load a page", m_webView->metaObject()->className());
}

void VideoEmbedCoordinator::setCovered(bool covered)
{
    if (m_covered == covered)
        return;
    m_covered = covered;
    emit coveredChanged();
    if (covered) {
        fullScreenRequested(false);
        // The page without a programme stops whatever played; the key is forgotten, so
        // the programme loads again once the window is uncovered.
        if (m_attached && !m_loadedKey.isEmpty()) {
            m_loadedKey.clear();
            // An empty address leaves m_loadedURL empty, so pageLoaded() offers no probe for the
            // blank page.
            load(QString());
        }
    } else if (m_attached) {
        update();
    }
}

QString VideoEmbedCoordinator::pageLoaded() const
{
    return m_loadedURL.isEmpty() ? QString() : VideoEmbed::reachabilityProbe(m_loadedURL, m_loads);
}

void VideoEmbedCoordinator::pageTitled(const QString &title)
{
    const std::optional<bool> reached = VideoEmbed::probeAnswer(title, m_loads);
    // Titles that are not this load's answer, and answers that match the current m_offline (e.g.
    // reached while already online), change nothing.
    if (!reached || m_offline == !*reached)
        return;
    m_offline = !*reached;
    // The web view hides: it does not fill the window either.
    if (m_offline)
        fullScreenRequested(false);
    emit offlineChanged();
}

bool VideoEmbedCoordinator::allowsNavigation(const QUrl &url, bool isMainFrame) const
{
    // Compared with the page last decided, which can still be waiting up to handDelayMs before the
    // web view has it.
    return VideoEmbed::navigationAllowed(url, isMainFrame, m_loadedPage);
}

void VideoEmbedCoordinator::fullScreenRequested(bool on)
{
    // Nothing fills a covered window.
    if (m_fullWindow == on || (on && m_covered))
        return;
    // Reached when leaving full window while covered as well, since only turning it on is refused
    // then.
    m_fullWindow = on;
    emit fullWindowChanged();
}

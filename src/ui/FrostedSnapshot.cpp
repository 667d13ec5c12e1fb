#include "FrostedSnapshot.h"

#include "BandedPictureNode.h"
#include "ImageBlur.h"
#include "PaintedPicture.h"

#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The blur works at half the item's size: it leaves nothing that needs more.
constexpr qreal kGrabScale = 0.5;
// How long after the frame that follows `capture()` the still is taken: a frame's time.
constexpr int kGrabDelayMs = 16;

} // namespace

FrostedSnapshot::FrostedSnapshot(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&m_making, &QFutureWatcher<Stills>::finished, this, [this] {
        if (m_making.future().isValid() && !m_making.isCanceled() && m_making.future().resultCount() > 0)
            setStills(m_making.result());
    });
}

FrostedSnapshot::~FrostedSnapshot()
{
    // A blur still running finishes on its worker with nobody to receive it.
    m_making.disconnect(this);
}

void FrostedSnapshot::setSource(QQuickItem *source)
{
    if (m_source == source)
        return;
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (m_source) {
        // Sizes change while the window lays out a frame: the picture is asked for after it.
        const auto retry = [this] {
            if (m_waitingForSource)
                QMetaObject::invokeMethod(this, [this] { if (m_waitingForSource) capture(); }, Qt::QueuedConnection);
        };
        connect(m_source, &QQuickItem::widthChanged, this, retry);
        connect(m_source, &QQuickItem::heightChanged, this, retry);
        connect(m_source, &QQuickItem::windowChanged, this, retry);
    }
    emit sourceChanged();
}

void FrostedSnapshot::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
}

QImage FrostedSnapshot::blurred(QImage grab, qreal radius, qreal scale)
{
    if (grab.isNull())
        return {};
    grab.convertTo(QImage::Format_ARGB32_Premultiplied);
    ImageBlur::gaussian(grab, radius * scale);
    return grab;
}

void FrostedSnapshot::capture()
{
    ++m_generation;
    m_grab.reset();
    setTaken(false);
    // A source not laid out yet is taken as soon as it has a size.
    m_waitingForSource = !m_source || !m_source->window() || m_source->width() <= 0 || m_source->height() <= 0;
    if (m_waitingForSource)
        return;
    QQuickWindow *window = m_source->window();
    if (!window->isVisible()) { // no frame comes: the grab says there is nothing to take
        grab();
        return;
    }
    // Taken in a frame of its own, a frame's time after the next one: that one shows
    // what the event that asked for the still did (the tap that ended a play), and the
    // interface thread rests between the two. Taken at once after it, the still held the
    // thread up for both frames in one go.
    const quint64 generation = m_generation;
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this, generation] {
            QTimer::singleShot(kGrabDelayMs, Qt::PreciseTimer, this, [this, generation] {
                if (generation == m_generation)
                    grab();
            });
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    window->update();
}

void FrostedSnapshot::grab()
{
    // One grab, at the blur's size: the source drawn into a quarter of the pixels, in
    // fresh memory that the interface thread has to fault in page by page. Both stills
    // are made from it on the worker.
    const QSize shown = pixels();
    const QSize small(qMax(1, qRound(shown.width() * kGrabScale)), qMax(1, qRound(shown.height() * kGrabScale)));
    m_grab = m_source && m_source->window() ? m_source->grabToImage(small) : nullptr;
    if (!m_grab) { // no source in a shown window: there is nothing to take
        setTaken(true);
        return;
    }
    const quint64 generation = m_generation;
    connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, generation] {
        if (generation == m_generation)
            grabbed();
    });
}

void FrostedSnapshot::grabbed()
{
    const QImage grab = m_grab ? m_grab->image() : QImage();
    m_grab.reset();
    if (grab.isNull() || !m_source) {
        setTaken(true);
        return;
    }
    const qreal scale = grab.width() / qMax<qreal>(1, m_source->width());
    // Both brought to the pixels they cover on the worker: drawn at its own size, each
    // frame of the fade copies a picture instead of scaling it up.
    m_making.setFuture(QtConcurrent::run([grab, radius = m_radius, scale, shown = pixels()] {
        const auto toShown = [shown](const QImage &picture) {
            return shown.isEmpty() ? picture : picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        return Stills{toShown(grab), toShown(blurred(grab, radius, scale))};
    }));
}

QSize FrostedSnapshot::pixels() const
{
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    return QSize(qRound(width() * dpr), qRound(height() * dpr));
}

void FrostedSnapshot::setProgress(qreal progress)
{
    progress = qBound<qreal>(0, progress, 1);
    if (qFuzzyCompare(m_progress, progress))
        return;
    m_progress = progress;
    // Fully covered, the still is no longer wanted.
    if (m_progress >= 1 && !m_still.isNull()) {
        m_still = QImage();
        m_pictureChanged = true;
    }
    update();
    emit progressChanged();
}

void FrostedSnapshot::clear()
{
    ++m_generation;
    m_waitingForSource = false;
    m_grab.reset();
    if (m_making.isRunning())
        m_making.cancel();
    m_making.setFuture(QFuture<Stills>());
    const bool wasReady = isReady();
    m_still = QImage();
    m_picture = QImage();
    m_pictureChanged = true;
    update();
    setTaken(false);
    if (wasReady)
        emit readyChanged();
}

void FrostedSnapshot::setTaken(bool taken)
{
    if (m_taken == taken)
        return;
    m_taken = taken;
    emit takenChanged();
}

void FrostedSnapshot::setStills(const Stills &stills)
{
    const bool wasReady = isReady();
    m_still = stills.still;
    m_picture = stills.blurred;
    m_pictureChanged = true;
    update();
    setTaken(true);
    if (wasReady != isReady())
        emit readyChanged();
}

QSGNode *FrostedSnapshot::pictureNode(const QImage &image) const
{
    QSGTexture *texture = window()->createTextureFromImage(image);
    // At its own pixels in the software renderer, a still is drawn in bands: drawn whole
    // with the opacity of its fade, it was split over Qt's thread pool in every frame of
    // the fade. Filtered only where the item's size has changed since the capture.
    const bool rowForRow = image.size() == pixels();
    if (rowForRow && PaintedPicture::softwareRendered(window())) {
        auto *node = new BandedPictureNode(window());
        node->setPicture(texture);
        node->setRect(boundingRect(), true);
        return node;
    }
    QSGImageNode *node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(texture);
    node->setFiltering(rowForRow ? QSGTexture::Nearest : QSGTexture::Linear);
    node->setRect(boundingRect());
    return node;
}

QSGNode *FrostedSnapshot::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The still under the blurred one, each under its opacity. Built afresh when a
    // still or the size changes, which happens a few times a play.
    if ((m_still.isNull() && m_picture.isNull()) || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    if (!oldNode || m_pictureChanged || m_shownRect != boundingRect()) {
        delete oldNode;
        m_pictureChanged = false;
        m_shownRect = boundingRect();
        // Under a transform node: the software renderer draws children added to a plain
        // node later at the window's corner.
        oldNode = new QSGTransformNode;
        for (const QImage *still : {&m_still, &m_picture}) {
            auto *opacity = new QSGOpacityNode;
            if (!still->isNull())
                opacity->appendChildNode(pictureNode(*still));
            oldNode->appendChildNode(opacity);
        }
    }
    static_cast<QSGOpacityNode *>(oldNode->firstChild())->setOpacity(1 - m_progress);
    static_cast<QSGOpacityNode *>(oldNode->lastChild())->setOpacity(m_progress);
    return oldNode;
}

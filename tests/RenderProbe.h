#pragma once

// An item that notes every draw of it by Qt Quick's software renderer: into the window,
// or into a picture of it (a grab, a layer), with the pixel size of what it was drawn
// into and the frame it came in. Lay one into the item under test; it paints nothing.
// With another renderer it notes nothing (`noting()` says whether it can).

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <chrono>

class RenderProbe : public QQuickItem
{
public:
    struct Draw
    {
        // The pixel size of what the probe was drawn into.
        QSize into;
        // How many frames the window had shown before it.
        int frame = 0;
        std::chrono::steady_clock::time_point at;
    };

    explicit RenderProbe(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
        count(window());
        connect(this, &QQuickItem::windowChanged, this, &RenderProbe::count);
    }

    bool noting() const
    {
        return window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    }
    const QList<Draw> &draws() const { return m_draws; }
    int frames() const { return m_frames; }

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override
    {
        return node ? node : new Node(this);
    }

private:
    void count(QQuickWindow *window)
    {
        disconnect(m_counting);
        if (window)
            m_counting = connect(window, &QQuickWindow::frameSwapped, this, [this] { ++m_frames; });
    }

    class Node : public QSGRenderNode
    {
    public:
        explicit Node(RenderProbe *probe)
            : m_probe(probe)
        {
        }
        void render(const RenderState *) override
        {
            QQuickWindow *window = m_probe->window();
            auto *painter = window ? static_cast<QPainter *>(window->rendererInterface()->getResource(
                                         window, QSGRendererInterface::PainterResource))
                                   : nullptr;
            if (painter && painter->device())
                m_probe->m_draws.append({QSize(painter->device()->width(), painter->device()->height()),
                                         m_probe->m_frames, std::chrono::steady_clock::now()});
        }
        RenderingFlags flags() const override { return BoundedRectRendering; }
        QRectF rect() const override { return QRectF(0, 0, m_probe->width(), m_probe->height()); }

    private:
        RenderProbe *m_probe;
    };

    QList<Draw> m_draws;
    int m_frames = 0;
    QMetaObject::Connection m_counting;
};

#include "platform/qt/game_look.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTextItem>
#include <QTransform>
#include <algorithm>

class TextRecorder::Engine : public QPaintEngine {
  public:
    explicit Engine(std::vector<Run>& runs)
        : QPaintEngine(QPaintEngine::AllFeatures), runs_(runs) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        runs_.push_back({item.text(), transform_.map(at), item.font()});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

  private:
    std::vector<Run>& runs_;
    QTransform transform_;
};

TextRecorder::TextRecorder(const QPaintDevice* standingInFor)
    : like_(standingInFor), engine_(new Engine(runs_)) {}

TextRecorder::~TextRecorder() {
    delete engine_;
}

QPaintEngine* TextRecorder::paintEngine() const {
    return engine_;
}

int TextRecorder::metric(PaintDeviceMetric metric) const {
    if (like_) {
        switch (metric) {
        case PdmDpiX:
            return like_->logicalDpiX();
        case PdmDpiY:
            return like_->logicalDpiY();
        case PdmPhysicalDpiX:
            return like_->physicalDpiX();
        case PdmPhysicalDpiY:
            return like_->physicalDpiY();
        case PdmDevicePixelRatio:
            return static_cast<int>(like_->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(like_->devicePixelRatio() * devicePixelRatioFScale());
        default:
            break;
        }
    }
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 4000;
    case PdmWidthMM:
    case PdmHeightMM:
        return 4000 * 254 / 960;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmNumColors:
        return 256;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

namespace {

// Whether the style, drawing this menu row, cuts its text short ("继续游…C)").
bool cutsRowText(const QStyle& style, const QStyleOptionMenuItem& row, const QWidget* menu) {
    TextRecorder recorder(menu);
    {
        QPainter painter(&recorder);
        painter.setFont(row.font);
        style.drawControl(QStyle::CE_MenuItem, &row, &painter, menu);
    }
    const QChar ellipsis(0x2026);
    return std::any_of(recorder.runs().begin(), recorder.runs().end(),
                       [&](const TextRecorder::Run& run) { return run.text.contains(ellipsis); });
}

// Qt's Fusion style sizes a menu row for its text without the "&" and for a check column
// of fixed width, but paints the row with a check column that grows with the row's height
// and cuts the text with "…" as soon as it is wider, "&" counted, than what is left. Our
// Chinese font's tall rows leave less than the text needs, so "继续游戏(&C)" showed as
// "继续游…C)" in every menu without a shortcut column to spare. Rather than copy the
// style's geometry, each row is made as wide as the style needs to paint its whole text.
class WholeMenuTextStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* row = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !row || row->text.isEmpty() ||
            row->menuItemType == QStyleOptionMenuItem::Separator)
            return size;
        QStyleOptionMenuItem probe = *row;
        probe.rect = QRect(QPoint(0, 0), size);
        if (!cutsRowText(*baseStyle(), probe, widget)) return size;
        // The narrowest width that shows the whole text, between one that cuts it and one
        // wider by the whole text and the row's height.
        int cut = size.width();
        int whole = size.width() + probe.fontMetrics.horizontalAdvance(row->text) + size.height();
        while (whole - cut > 1) {
            const int middle = (cut + whole) / 2;
            probe.rect.setWidth(middle);
            (cutsRowText(*baseStyle(), probe, widget) ? cut : whole) = middle;
        }
        size.setWidth(whole);
        return size;
    }
};

void useChineseFont() {
    QFont font = QApplication::font();
    const QStringList preferred = {QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("Noto Sans SC"),
                                   QStringLiteral("WenQuanYi Micro Hei")};
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : preferred)
        if (installed.contains(family)) {
            font.setFamilies({family});
            break;
        }
    font.setPointSize(std::max(font.pointSize(), 12));
    QApplication::setFont(font);
}

} // namespace

void useGameLook() {
    useChineseFont();
    // Over the desktop's own style, whichever it is; the application owns it from here.
    QApplication::setStyle(new WholeMenuTextStyle);
}

#include "platform/qt/game_look.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionMenuItem>
#include <QStyleOptionViewItem>
#include <QTextItem>
#include <QTransform>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <optional>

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

// Whether `widget` is a text box or list that draws a ring round itself while it has the
// keyboard's focus: scroll areas with a frame, outside pop-ups (a combo box's list).
bool ringsItsFocus(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
    return area && area->focusPolicy() != Qt::NoFocus && area->frameShape() != QFrame::NoFrame &&
           widget->window()->windowType() != Qt::Popup;
}

// Whether `widget` is a list or table drawn without the keyboard's focus (not a pop-up's).
bool unfocusedView(const QWidget* widget) {
    return qobject_cast<const QAbstractItemView*>(widget) && !widget->hasFocus() &&
           widget->window()->windowType() != Qt::Popup;
}

// A list's row as drawn without the keyboard's focus: in the palette's inactive colours.
std::optional<QStyleOptionViewItem> unfocusedRow(const QStyleOption* option,
                                                 const QWidget* widget) {
    const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (!row || !unfocusedView(widget)) return std::nullopt;
    QStyleOptionViewItem unfocused = *row;
    unfocused.state &= ~QStyle::State_Active;
    return unfocused;
}

// How thick the focus ring is, in pixels: wide enough to see at a glance.
constexpr int focusRingWidth = 2;

// The game's style over the desktop's:
// - Menus. Qt's Fusion style sizes a menu row for its text without the "&" and for a check
//   column of fixed width, but paints the row with a check column that grows with the
//   row's height and cuts the text with "…" as soon as it is wider, "&" counted, than what
//   is left. Our Chinese font's tall rows leave less than the text needs, so "继续游戏(&C)"
//   showed as "继续游…C)" in every menu without a shortcut column to spare. Rather than
//   copy the style's geometry, each row is made as wide as the style needs to paint its
//   whole text.
// - Focus. The text box and the lists show no sign of the keyboard's focus of their own,
//   and a list keeps its blue selected row when the focus has gone elsewhere: in a battle,
//   Tab took the focus to the text box and nothing on screen said so. A text box or list
//   with the focus has a ring in the highlight colour in place of its thin frame, and a
//   list without the focus draws its selected row with the palette's inactive colours
//   (pale, readablePalette).
class GameStyle : public QProxyStyle {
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

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        // Room for the ring inside the frame, so the text never moves when the focus comes.
        if (metric == PM_DefaultFrameWidth && ringsItsFocus(widget))
            return std::max(value, focusRingWidth);
        return value;
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem)
            if (const auto row = unfocusedRow(option, widget))
                return QProxyStyle::drawControl(element, &*row, painter, widget);
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_ShapedFrame && ringsItsFocus(widget)) drawRing(*option, *painter);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_PanelItemViewItem || element == PE_PanelItemViewRow)
            if (const auto row = unfocusedRow(option, widget))
                return QProxyStyle::drawPrimitive(element, &*row, painter, widget);
        if (element == PE_FrameFocusRect && (option->state & State_Item) &&
            qobject_cast<const QAbstractItemView*>(widget))
            return drawEdgeOnly(element, option, painter, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

  private:
    // The mark on the current row of a focused list, as the desktop's style draws it but
    // for its edge. Fusion draws it over the row after the row's text, filled with a
    // translucent shade that greyed the white text of the selected row and lightened the
    // highlight under it: the row the player acts on read at 4:1, not the 4.5:1 of its
    // colours.
    void drawEdgeOnly(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                      const QWidget* widget) const {
        const QRect edge = option->rect;
        painter->save();
        painter->setClipRegion(QRegion(edge).subtracted(QRegion(edge.adjusted(1, 1, -1, -1))),
                               Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
    }

    // Over the frame the desktop's style drew at the outer edge: the focus ring, or without
    // the focus the widget's own background inside the thin frame.
    static void drawRing(const QStyleOption& frame, QPainter& painter) {
        const bool focused = (frame.state & State_HasFocus) && (frame.state & State_Enabled);
        const QRect outer = frame.rect;
        painter.save();
        if (focused) {
            const QColor ring = frame.palette.color(QPalette::Active, QPalette::Highlight);
            for (int i = 0; i < focusRingWidth; ++i)
                drawOutline(painter, outer.adjusted(i, i, -i, -i), ring);
        } else {
            const QPalette::ColorGroup group =
                (frame.state & State_Enabled) ? QPalette::Active : QPalette::Disabled;
            for (int i = 1; i < focusRingWidth; ++i)
                drawOutline(painter, outer.adjusted(i, i, -i, -i),
                            frame.palette.color(group, QPalette::Base));
        }
        painter.restore();
    }
    static void drawOutline(QPainter& painter, const QRect& r, const QColor& colour) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    }
};

// WCAG's relative luminance of a colour, and the contrast ratio of two.
double luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// `colour`, taken toward black or white (whichever stands out more on `background`) just
// far enough to be read on it: the contrast that body text needs, 4.5:1, and a little more
// so that a desktop's rounding never takes it below.
QColor readableOn(const QColor& colour, const QColor& background) {
    constexpr double wanted = 4.6;
    const QColor extreme = contrast(Qt::black, background) >= contrast(Qt::white, background)
                               ? QColor(Qt::black)
                               : QColor(Qt::white);
    constexpr int steps = 64;
    for (int step = 0; step < steps; ++step) {
        const QColor tried = mix(colour, extreme, static_cast<double>(step) / steps);
        if (contrast(tried, background) >= wanted) return tried;
    }
    return extreme;
}

// Qt's own words in the dialogs (tool tips, context menus, the file dialog's headings) in
// Chinese whatever the desktop's language, where Debian's translations are installed.
void useChineseWords() {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(qApp);
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QStringLiteral("/usr/share/qt6/translations")})
        if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QApplication::installTranslator(translator);
            return;
        }
    delete translator;
}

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

QPalette readableHighlights(const QPalette& desktop) {
    QPalette p = desktop;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Highlight,
                   readableOn(desktop.color(group, QPalette::Highlight),
                              desktop.color(group, QPalette::HighlightedText)));
    return p;
}

QPalette readablePalette(const QPalette& desktop) {
    // The selected row of the list with the focus: the highlight its text reads on.
    QPalette p = readableHighlights(desktop);
    const QColor base = desktop.color(QPalette::Active, QPalette::Base);
    const QColor text = desktop.color(QPalette::Active, QPalette::Text);
    // Greyed out, it still looks unavailable by its grey background: the desktop's own,
    // or the window's colour where the desktop greys out the text alone.
    QColor grey = desktop.color(QPalette::Disabled, QPalette::Base);
    if (grey == base) grey = desktop.color(QPalette::Active, QPalette::Window);
    if (grey == base) grey = mix(base, text, 0.08);
    p.setColor(QPalette::Disabled, QPalette::Base, grey);
    // Its text halfway between the usual text and the grey, darkened until it reads.
    const QColor greyText = readableOn(mix(text, grey, 0.5), grey);
    p.setColor(QPalette::Disabled, QPalette::Text, greyText);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText,
               readableOn(desktop.color(QPalette::Disabled, QPalette::HighlightedText),
                          desktop.color(QPalette::Disabled, QPalette::Highlight)));
    // The selected row of a list without the focus: pale, in the list's own text colour.
    const QColor pale = mix(desktop.color(QPalette::Active, QPalette::Highlight), base, 0.7);
    p.setColor(QPalette::Inactive, QPalette::Highlight, pale);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, readableOn(text, pale));
    return p;
}

void useGameLook() {
    useChineseWords();
    useChineseFont();
    // Over the desktop's own style, whichever it is; the application owns it from here.
    QApplication::setStyle(new GameStyle);
    const QPalette desktop = QApplication::palette();
    // For every window and box: menus, the menu bar, drop-downs and selected text. Set
    // first, as setting the application's palette drops the palettes set for classes.
    QApplication::setPalette(readableHighlights(desktop));
    // For the text box and the lists, in the game's windows and dialogs alike.
    QApplication::setPalette(readablePalette(desktop), "QAbstractScrollArea");
}

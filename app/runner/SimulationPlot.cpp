// The balance simulator's plot: the hero level (top) and the gold per second on a log scale
// (bottom) over the simulated time, drawn as UI quads and texts by the offscreen renderer.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/runner/BalanceSimulator.h"
#include "app/shell/Shell.h"
#include "engine/render/Renderer.h"
#include "engine/render/UIDrawList.h"
#include "engine/scene/Scene.h"

namespace app {
namespace {

// The canvas has the same size as the picture, so these are pixels. Each panel comes out 1200 -
// 120 - 40 = 1040 wide and (800 - 80 - 70 - 70) / 2 = 290 high.
constexpr float kWidth = 1200, kHeight = 800;
constexpr float kLeft = 120, kRight = 40, kTop = 80, kGap = 70, kBottom = 70;
const glm::vec4 kBackground{0.114f, 0.169f, 0.325f, 1.0f};  // the game's panel blue
const glm::vec4 kGrid{1.0f, 1.0f, 1.0f, 0.12f};
const glm::vec4 kAxisText{0.67f, 0.72f, 0.88f, 1.0f};
const glm::vec4 kLevelLine{1.0f, 0.886f, 0.478f, 1.0f};  // the gold of the game's figures
const glm::vec4 kRateLine{0.204f, 0.78f, 0.349f, 1.0f};

struct Panel {
    float x, y, w, h;  // canvas rectangle
    double top;        // value at the top edge (the bottom edge is 0)
};

void Rect(engine::UIDrawList& list, float x, float y, float w, float h, glm::vec4 color) {
    engine::UIQuadCmd q;
    q.rect = {x, y, w, h};
    q.color = color;
    list.AddQuad(q);
}

void Label(engine::UIDrawList& list, const std::string& text, float x, float y, float w, float size,
           engine::TextAlign align, glm::vec4 color) {
    engine::UITextCmd t;
    t.rect = {x, y, w, size * 1.5f};
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.align = align;
    t.wrap = false;
    t.richText = false;
    list.AddText(t);
}

// Draws a line as a thin flat quad centred halfway between a and b, then turned to their slope;
// the rotation is in degrees.
void Segment(engine::UIDrawList& list, glm::vec2 a, glm::vec2 b, glm::vec4 color) {
    const glm::vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Points that all but coincide give no usable direction.
    if (length < 0.01f) return;
    engine::UIQuadCmd q;
    const float thickness = 3.0f;
    // The quad reaches 0.75 past each end, so neighbouring segments overlap where the curve bends.
    q.rect = {(a.x + b.x) / 2 - length / 2 - 0.75f, (a.y + b.y) / 2 - thickness / 2, length + 1.5f, thickness};
    q.rotation = std::atan2(d.y, d.x) * 57.29578f;
    q.color = color;
    list.AddQuad(q);
}

// Maps time 0 to maxX across the panel and values 0 to p.top from its bottom edge upwards, with
// canvas y growing downwards. Values outside are held at the edge: with a top of 68, level 34 lies
// at half height and level 80 on the top edge.
void Curve(engine::UIDrawList& list, const Panel& p, const std::vector<glm::dvec2>& points, double maxX,
           glm::vec4 color) {
    auto at = [&](glm::dvec2 v) {
        return glm::vec2(p.x + static_cast<float>(v.x / maxX) * p.w,
                         p.y + p.h - static_cast<float>(std::clamp(v.y / p.top, 0.0, 1.0)) * p.h);
    };
    for (size_t i = 1; i < points.size(); ++i) Segment(list, at(points[i - 1]), at(points[i]), color);
}

// Minutes between the time axis's grid lines: a round step that leaves at most a dozen of them.
double TimeStep(double maxMinutes) {
    for (double step : {5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 180.0, 240.0, 360.0})
        if (maxMinutes / step <= 12.0) return step;
    return 720.0;
}

std::string TimeText(double minutes, double step) {
    if (step >= 60.0) return std::to_string(std::lround(minutes / 60.0)) + "小时";
    return std::to_string(std::lround(minutes)) + "分";
}

void Frame(engine::UIDrawList& list, const Panel& p, double maxMinutes, int ySteps, const std::string& title,
           const std::function<std::string(double)>& yText) {
    Rect(list, p.x, p.y, p.w, p.h, glm::vec4(0.0f, 0.0f, 0.0f, 0.18f));
    for (int i = 0; i <= ySteps; ++i) {
        const float y = p.y + p.h - p.h * static_cast<float>(i) / static_cast<float>(ySteps);
        Rect(list, p.x, y - 1, p.w, 2, kGrid);
        Label(list, yText(p.top * i / ySteps), p.x - 112, y - 15, 100, 20, engine::TextAlign::MiddleRight, kAxisText);
    }
    const double step = TimeStep(maxMinutes);
    for (double minutes = 0.0; minutes <= maxMinutes + 1e-6; minutes += step) {
        const float x = p.x + p.w * static_cast<float>(minutes / maxMinutes);
        Rect(list, x - 1, p.y, 2, p.h, kGrid);
    }
    Label(list, title, p.x + 12, p.y + 6, 600, 24, engine::TextAlign::UpperLeft, glm::vec4(1.0f));
}

}  // namespace

bool DrawSimulationPlot(const std::vector<SimulationRow>& rows, const std::string& title, const std::string& file,
                        std::string* error) {
    if (rows.size() < 2) {
        if (error) *error = "fewer than two rows to plot";
        return false;
    }
    auto renderer = CreateOffscreenRenderer(static_cast<int>(kWidth), static_cast<int>(kHeight), error);
    if (!renderer) return false;

    const double maxX = rows.back().time;
    const double maxMinutes = maxX / 60.0;
    std::vector<glm::dvec2> levels, rates;
    double topRate = 1.0;
    // The rate is averaged over a few hundred spans of the run: fights and adverts stop the field
    // for a minute at a time, and drawn row by row a long run becomes a wall of dips.
    const size_t span = std::max<size_t>(1, rows.size() / 300);
    for (size_t i = 0; i < rows.size(); i += span) {
        double sum = 0.0;
        const size_t end = std::min(rows.size(), i + span);
        for (size_t k = i; k < end; ++k) sum += rows[k].goldPerSecond;
        const double rate = std::log10(std::max(sum / static_cast<double>(end - i), 1.0));
        rates.emplace_back(rows[end - 1].time, rate);
        topRate = std::max(topRate, std::ceil(rate));
    }
    for (const SimulationRow& r : rows) levels.emplace_back(r.time, r.level);
    const float panelHeight = (kHeight - kTop - kGap - kBottom) / 2;
    const Panel top{kLeft, kTop, kWidth - kLeft - kRight, panelHeight, 68.0};

    engine::UIDrawList list;
    list.canvasSize = {kWidth, kHeight};
    Rect(list, 0, 0, kWidth, kHeight, kBackground);
    Label(list, "平衡模拟 · " + title, kLeft, 18, 900, 32, engine::TextAlign::UpperLeft, glm::vec4(1.0f));
    Frame(list, top, maxMinutes, 4, "英雄等级", [](double v) { return std::to_string(std::lround(v)); });
    // A grid line per power of ten, or per two once there are many.
    if (topRate > 8 && static_cast<long>(topRate) % 2 != 0) ++topRate;
    const Panel bottom{kLeft, kTop + panelHeight + kGap, kWidth - kLeft - kRight, panelHeight, topRate};
    Frame(list, bottom, maxMinutes, static_cast<int>(topRate > 8 ? topRate / 2 : topRate), "每秒收益（对数刻度）",
          [](double v) { return "1e" + std::to_string(std::lround(v)); });
    Curve(list, top, levels, maxX, kLevelLine);
    Curve(list, bottom, rates, maxX, kRateLine);
    const double step = TimeStep(maxMinutes);
    for (double minutes = 0.0; minutes <= maxMinutes + 1e-6; minutes += step) {
        const float x = bottom.x + bottom.w * static_cast<float>(minutes / maxMinutes);
        Label(list, TimeText(minutes, step), x - 50, bottom.y + bottom.h + 8, 100, 20, engine::TextAlign::UpperCenter,
              kAxisText);
    }

    engine::Scene empty;
    renderer->Render(empty, list);
    return renderer->SavePng(file, error);
}

}  // namespace app

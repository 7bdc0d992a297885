#include "net_svg_writer.h"

#include <string>

#include "mark_styles.h"
#include "model/uniform_poly.h"

namespace {

std::string xmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

std::string colour(Rgb c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(c.r * 255 + 0.5),
                  static_cast<int>(c.g * 255 + 0.5), static_cast<int>(c.b * 255 + 0.5));
    return text;
}

std::string dataOf(const PageMark& mark) {
    std::string data;
    if (mark.part >= 0) data += " data-part=\"" + std::to_string(mark.part) + "\"";
    if (mark.part >= 0) data += " data-make=\"" + std::to_string(mark.make) + "\"";
    if (mark.face >= 0) data += " data-face=\"" + std::to_string(mark.face) + "\"";
    if (mark.label > 0) data += " data-label=\"" + std::to_string(mark.label) + "\"";
    if (mark.letter) data += std::string(" data-letter=\"") + mark.letter + "\"";
    if (mark.half) data += " data-half=\"1\"";
    return data;
}

std::string lineStyle(const MarkStyle& style) {
    char text[64];
    std::snprintf(text, sizeof text, " stroke=\"%s\" stroke-width=\"%g\"", colour(style.line).c_str(), style.lineWidth);
    std::string out = text;
    if (style.dashes.empty()) return out;
    out += " stroke-dasharray=\"";
    for (size_t k = 0; k < style.dashes.size(); ++k) out += (k ? " " : "") + std::to_string(style.dashes[k]);
    return out + "\"";
}

void writeText(const PageMark& mark, const MarkStyle& style, std::FILE* out) {
    const Flat2& at = mark.points[0];
    const bool centred = mark.kind == MarkKind::Label;
    std::fprintf(out, "<text class=\"%s\"%s x=\"%.3f\" y=\"%.3f\" font-family=\"sans-serif\" font-size=\"%.3f\"%s",
                 style.name, dataOf(mark).c_str(), at.x, at.y, mark.size, centred ? " text-anchor=\"middle\"" : "");
    if (mark.angle != 0) std::fprintf(out, " transform=\"rotate(%.3f %.3f %.3f)\"", mark.angle, at.x, at.y);
    std::fprintf(out, " fill=\"%s\">%s</text>\n", colour(style.fill).c_str(), xmlText(mark.text).c_str());
}

void writeShape(const UniformPoly& poly, const PageMark& mark, const MarkStyle& style, std::FILE* out) {
    if (mark.kind == MarkKind::Paper || mark.kind == MarkKind::Tab) {
        Rgb fill = style.fill;
        if (mark.face >= 0) fill = shapeFill(poly.faceTypesList->getListItemsPtr(mark.face)[0].shapeIndex);
        std::fprintf(out, "<polygon class=\"%s\"%s fill=\"%s\"", style.name, dataOf(mark).c_str(),
                     colour(fill).c_str());
        // Paper is outlined in its own colour so that its triangles show no seams.
        if (style.lineWidth > 0)
            std::fprintf(out, "%s", lineStyle(style).c_str());
        else
            std::fprintf(out, " stroke=\"%s\" stroke-width=\"0.05\"", colour(fill).c_str());
        std::fprintf(out, " points=\"");
        for (size_t k = 0; k < mark.points.size(); ++k)
            std::fprintf(out, "%s%.3f,%.3f", k ? " " : "", mark.points[k].x, mark.points[k].y);
        std::fprintf(out, "\"/>\n");
        return;
    }
    const Flat2 &a = mark.points[0], &b = mark.points[1];
    std::fprintf(out,
                 "<line class=\"%s\"%s x1=\"%.3f\" y1=\"%.3f\" x2=\"%.3f\" y2=\"%.3f\"%s stroke-linecap=\"round\"/>\n",
                 style.name, dataOf(mark).c_str(), a.x, a.y, b.x, b.y, lineStyle(style).c_str());
}

}  // namespace

void writeNetSvgPage(const UniformPoly& poly, const NetPage& page, std::FILE* out) {
    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%gmm\" height=\"%gmm\" viewBox=\"0 0 %g %g\">\n",
                 page.width, page.height, page.width, page.height);
    for (const PageMark& mark : page.marks) {
        const MarkStyle& style = markStyle(mark.kind);
        if (mark.text.empty())
            writeShape(poly, mark, style, out);
        else
            writeText(mark, style, out);
    }
    std::fprintf(out, "</svg>\n");
}

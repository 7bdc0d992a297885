#include "net_pdf_writer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "mark_styles.h"
#include "model/uniform_poly.h"

namespace {

const double pointsPerMm = 72 / 25.4;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void drawText(cairo_t* cr, const PageMark& mark, const MarkStyle& style) {
    cairo_save(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, mark.size);
    cairo_translate(cr, mark.points[0].x, mark.points[0].y);
    cairo_rotate(cr, mark.angle * M_PI / 180);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, mark.text.c_str(), &extents);
    if (mark.kind == MarkKind::Label)
        cairo_move_to(cr, -extents.x_advance / 2, 0);
    else
        cairo_move_to(cr, 0, 0);
    setColour(cr, style.fill);
    cairo_show_text(cr, mark.text.c_str());
    cairo_restore(cr);
}

void stroke(cairo_t* cr, const MarkStyle& style) {
    setColour(cr, style.line);
    cairo_set_line_width(cr, style.lineWidth);
    cairo_set_dash(cr, style.dashes.data(), static_cast<int>(style.dashes.size()), 0);
    cairo_stroke(cr);
}

void drawShape(cairo_t* cr, const UniformPoly& poly, const PageMark& mark, const MarkStyle& style) {
    for (size_t k = 0; k < mark.points.size(); ++k) {
        if (k == 0)
            cairo_move_to(cr, mark.points[k].x, mark.points[k].y);
        else
            cairo_line_to(cr, mark.points[k].x, mark.points[k].y);
    }
    if (!style.filled) return stroke(cr, style);
    cairo_close_path(cr);
    Rgb fill = style.fill;
    if (mark.face >= 0) fill = shapeFill(poly.faceTypesList->getListItemsPtr(mark.face)[0].shapeIndex);
    setColour(cr, fill);
    if (style.lineWidth > 0) {
        cairo_fill_preserve(cr);
        return stroke(cr, style);
    }
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.05);  // paper outlined in its own colour: no seams between triangles
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_stroke(cr);
}

void drawPage(cairo_t* cr, const UniformPoly& poly, const NetPage& page) {
    cairo_save(cr);
    cairo_scale(cr, pointsPerMm, pointsPerMm);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const PageMark& mark : page.marks) {
        const MarkStyle& style = markStyle(mark.kind);
        if (mark.text.empty())
            drawShape(cr, poly, mark, style);
        else
            drawText(cr, mark, style);
    }
    cairo_restore(cr);
    cairo_show_page(cr);
}

}  // namespace

bool writeNetPdf(const UniformPoly& poly, const std::vector<NetPage>& pages, std::string* bytes, std::string* why) {
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendBytes, bytes, pages[0].width * pointsPerMm,
                                                                   pages[0].height * pointsPerMm);
    cairo_t* cr = cairo_create(surface);
    for (const NetPage& page : pages) drawPage(cr, poly, page);
    cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) *why = cairo_status_to_string(status);
    return status == CAIRO_STATUS_SUCCESS;
}

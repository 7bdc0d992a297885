#include "model/poly_catalogue.h"

#include "model/poly_tex_coords.h"

PolyCatalogue::PolyCatalogue(int count) { load(count, "uniforms"); }

PolyCatalogue::PolyCatalogue(int count, const std::string& folder) { load(count, folder); }

std::string PolyCatalogue::polyFilePath(const std::string& folder, int number) {
    std::string name = "polXXX.txt";
    name[3] = static_cast<char>('0' + number / 100 % 10);
    name[4] = static_cast<char>('0' + number / 10 % 10);
    name[5] = static_cast<char>('0' + number % 10);
    return folder + "/" + name;
}

void PolyCatalogue::load(int count, const std::string& folder) {
    starOrders = make_star_orders(20);
    shapeTexCoords = make_shape_tex_coords();
    modelCount = count;
    polys = new UniformPoly*[count > 0 ? count : 1]();
    for (int i = 1; i <= count; ++i) {
        std::string path = polyFilePath(folder, i);
        polys[i - 1] = new UniformPoly(starOrders, path.c_str());
        polys[i - 1]->shapeTexCoords = shapeTexCoords;
    }
}

std::vector<std::string> PolyCatalogue::modelNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < modelCount; ++i) names.push_back(polys[i]->name);
    return names;
}

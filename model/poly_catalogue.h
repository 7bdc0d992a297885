#pragma once
// The catalogue of models, loaded once from "uniforms/pol001.txt" onwards.
#include <string>
#include <vector>

#include "model/star_orders.h"
#include "model/uniform_poly.h"

class PolyCatalogue {
public:
    // Loads models 1..count from "uniforms/polXXX.txt" relative to the working directory.
    explicit PolyCatalogue(int count);
    // The same from another folder: folder + "/polXXX.txt".
    PolyCatalogue(int count, const std::string& folder);

    UniformPoly* getPoly(int i) const { return polys[i]; }
    // The models' names in catalogue order.
    std::vector<std::string> modelNames() const;

    int modelCount = 0;
    UniformPoly** polys = nullptr;
    StarOrderTable* starOrders = nullptr;
    double** shapeTexCoords = nullptr;

    // "<folder>/polXXX.txt" with XXX the three digits of number.
    static std::string polyFilePath(const std::string& folder, int number);

private:
    void load(int count, const std::string& folder);
};

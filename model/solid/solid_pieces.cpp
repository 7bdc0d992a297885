#include "model/solid/solid_pieces.h"

#include <algorithm>

std::vector<SolidPiece> solidPieces(const std::vector<FacePlane>& planes,
                                    const std::vector<std::vector<int>>& planeFaces, const Tolerances& tolerances,
                                    PointWeld& weld) {
    std::vector<SolidPiece> pieces;
    for (size_t f = 0; f < planes.size(); ++f) {
        std::vector<const FacePlane*> others;
        for (size_t g = 0; g < planes.size(); ++g)
            if (g != f) others.push_back(&planes[g]);
        for (const FaceCell& cell : faceCells(planes[f], others, tolerances)) {
            if (cell.owner < 0) continue;
            SolidPiece piece{static_cast<int>(f), planeFaces[f][cell.owner], {}};
            for (const Vector3& p : cell.points) {
                int id = weld.index(p);
                if (piece.corners.empty() || piece.corners.back() != id) piece.corners.push_back(id);
            }
            while (piece.corners.size() > 1 && piece.corners.front() == piece.corners.back()) piece.corners.pop_back();
            if (piece.corners.size() >= 3) pieces.push_back(piece);
        }
    }
    return pieces;
}

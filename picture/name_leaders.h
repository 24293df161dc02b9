#pragma once
// Where a day sign's name stands when it cannot stand on its glyph's
// radius: beside the mesh the ring's teeth touch the Haab' gear's band, so
// the names of the signs there stand upright in the white between the ring
// and the band, above or below the mesh, each joined to its glyph by a
// leader line.
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <optional>
#include <span>

#include "picture/scene_layout.h"

namespace quoravel {

struct LeaderedName {
  QRectF cell;    // the upright text cell, in the picture's pixels
  QLineF leader;  // from the glyph's outer end to the cell's nearest point
};

// Which way a name beside the mesh looks for room: up the picture (-1) or
// down it (+1); 0 for the sign at the mesh itself, which may take either.
int SideOfMesh(double gearAngle, int i);

// Whether label i's name stands beside the mesh rather than on its
// glyph's radius: within 40 degrees of the mesh, where the white between
// the ring and the band is too narrow for a name along the radius.
bool NameStandsBesideMesh(double gearAngle, int i);

// The nearest place on `side` (-1 up, +1 down) from day-sign label i
// (0..19) for a name `width` x `cellHeight`: its right edge `rank` lanes
// short of the band (rank 0 for the name nearest the mesh on that side, so
// the leaders of the names nearer the mesh pass those farther from it),
// clear of the ring's teeth and of every area in `taken`, inside the
// picture, and with a leader to the cell's corner at the band's side that
// crosses none of `taken`, and no nearer the mesh than `beyond` (the far
// edge of the names placed on that side before it, so names stand in the
// order of their glyphs). Nothing when there is none.
std::optional<LeaderedName> LeaderedNameOf(const SceneLayout& layout, double gearAngle, int i, double width,
                                           double cellHeight, int side, int rank, double beyond,
                                           std::span<const QPolygonF> taken);

}  // namespace quoravel

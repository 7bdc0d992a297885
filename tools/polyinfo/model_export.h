#pragma once
// Writes the request's format for one model to standard output, or for the whole catalogue into
// a folder (pol001.off, ...). Every file is made whole in memory first and a folder's files are
// renamed into place only when complete. Returns the exit status.
#include "request.h"

class PolyCatalogue;

int exportModel(PolyCatalogue& catalogue, const Request& request);
int exportCatalogue(PolyCatalogue& catalogue, const Request& request);

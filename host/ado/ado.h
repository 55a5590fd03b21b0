#pragma once
// Catalogues: connections, recordsets and their values, over SQLite files.
#include "ado/adoenums.h"
#include "ado/bstr.h"
#include "ado/comerror.h"
#include "ado/connection.h"
#include "ado/createcatalogue.h"
#include "ado/query.h"
#include "ado/recordset.h"
#include "ado/variant.h"

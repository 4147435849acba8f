#pragma once
// An import format: a format definition file whose record formats an import file may follow,
// registered under its name with the text the wizard lists it by.
#include "Variante.h"
#include "clsProcesadorFicheros.h"

#include <QString>
#include <memory>

namespace ZJ05_GESIMPORTACION {

class clsFtoImportacion : public Plataforma::ObjetoVariante {
public:
    clsFtoImportacion() : objVozIdoheros(std::make_shared<ZJ05_VOZIDO::clsProcesadorFicheros>()) {}

    QString strNombre; // trimmed, upper-cased: the key in clsGesImportacion::colFormatosImportacion
    QString strFichero;
    QString strDescripcion;
    // Kept as the caller gave them.
    bool booEditable = false;
    QString strNotaAviso;
    // The record formats loaded from strFichero; the wizard identifies, verifies and splits the
    // lines of the data file with it.
    std::shared_ptr<ZJ05_VOZIDO::clsProcesadorFicheros> objVozIdoheros;
};

} // namespace ZJ05_GESIMPORTACION

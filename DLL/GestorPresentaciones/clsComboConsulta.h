#pragma once
// One filter combo of the selection window, loaded from a row of "<name>_COMBOS": the distinct
// pairs of a code field and a description field found in the list source, optionally headed by
// the entry for all values ("(TODOS)"), and the filter value that a pick sets on the code field.
#include "Coleccion.h"
#include "clsCampoConsulta.h"

#include <QString>
#include <cstdint>
#include <memory>

class QComboBox;

namespace ZJ05_GESPRE {

class clsGesPresentacion;

class clsComboConsulta : public Plataforma::ObjetoVariante {
public:
    const clsGesPresentacion* objGesPresentacion = nullptr;

    QString strNombre; // NOMBRE, trimmed and upper-cased: the combo's key
    QString strDescripcion;
    std::shared_ptr<clsCampoConsulta> objCampoCodigo;
    std::shared_ptr<clsCampoConsulta> objCampoDescripcion;
    bool booOpcionTodos = false;
    int32_t lngAnchura = 0; // twips; 0 or less keeps the window's width
    // The entries in display order: rows of texts keyed by column name; the entry for all values
    // is an empty row.
    Plataforma::Coleccion colValores;

    // Fills the members from a definition row; each step on its own (a field name that is not a
    // field of the manager is told, box "Cargar Valores de Combo"). True when every step went
    // through.
    bool booCargar(const Plataforma::Coleccion& p_Valores);
    // Reads the distinct pairs, in code order, from the manager's list source in its working
    // database, and puts the entry for all values in front when asked for. Without a working
    // database the combo stays empty but for that entry.
    void CargarValores();
    // Fills the control from colValores and makes current the entry of the code field's filter
    // value (codes compared trimmed, without regard to case; the entry for all values stands for
    // no filter). No entry is current when none matches.
    void CargarComboBox(QComboBox& p_Control) const;
    // The control's index after the user's pick (-1 none): sets the code field's filter value.
    void lngValorSeleccionado(int32_t p_lngIndice);
};

} // namespace ZJ05_GESPRE

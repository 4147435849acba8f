#pragma once
// What the import wizard asks of the application's import object, the object that the caller
// puts into clsGesImportacion::objAppImportacion. The wizard calls these members while it analyses
// the data file (the first three, and booRechazarTodo) and while it imports what it accepted (the
// last two). Arguments taken by reference are read back by the wizard after the call; the
// collections handed in belong to the wizard and the object adds to them only where it says so.
//
// During any of these calls the object may ask the user through
// clsGesImportacion::PreguntaSiNo and fill the manager's error tree (objArbolErrores).
#include "Coleccion.h"

#include <QString>

namespace ZJ05_GESIMPORTACION {

class clsGesImportacion;
class F_IMPORTAR;

class iAppImportacion {
public:
    virtual ~iAppImportacion() = default;

    // Set to false by the wizard before the data file is opened and read before each line:
    // while it is true no further line is analysed, every one is refused. The object sets it
    // when it wants the rest of the file refused.
    bool booRechazarTodo = false;
    // Why booValidar refused the record it was given, when the object says so: cleared by the
    // wizard before each call and logged after the entity's refusal text.
    QString strMotivoRechazo;

    // Once per analysis, before the data file is opened, with the definition file of the chosen
    // import format; the value left in the argument is what booIdentificarRegistrosEspeciales
    // receives.
    virtual void CargarFormato(QString& p_strFicheroFormato) = 0;

    // For every line while booRechazarTodo is false, before the record format engine identifies
    // it. p_strReg: the line after the character conversions; the one left is the one analysed.
    // p_strFormato: empty on entry. True: the line is of the format left in p_strFormato (when
    // that is empty the engine identifies it as usual); false: the engine identifies it.
    // p_booFtopersonalizado is always false.
    virtual bool booIdentificarRegistrosEspeciales(QString& p_strReg, QString& p_strFormato,
                                                   bool p_booFtopersonalizado,
                                                   QString& p_strFicheroFormato) = 0;

    // Once for every record of an entity whose ancestor records were all accepted.
    // p_Datos: the record's fields (its MAC collection) under its entity's name and, under each
    // ancestor entity's name, the fields of that ancestor's record. p_strObjeto: the entity's
    // name. p_strClave, p_strClavePadre: the record's key and its parent's (empty for an entity
    // without parent); stored as they are left, so the object leaves them unchanged.
    // p_booRechazar (false on entry): true refuses the record. p_booExiste (false on entry): true
    // when the record is already in the application's data. p_colModificaciones: the corrections
    // that the record format engine made to the line, one collection per field ("ERROR_DESCRIPCION",
    // "CAMPO_DESCRIPCION", "CAMPO_VALOR"); the object may read, add or remove entries.
    // True when the record is correct; false when it is erroneous (it is imported all the same).
    virtual bool booValidar(Plataforma::Coleccion& p_Datos, const QString& p_strObjeto,
                            clsGesImportacion& p_objGestorImportacion, QString& p_strClave,
                            QString& p_strClavePadre, bool& p_booRechazar, bool& p_booExiste,
                            Plataforma::Coleccion& p_colModificaciones) = 0;

    // Once per import pass, before any record is handed over; p_Objeto is the wizard itself.
    virtual void AntesDeImportar(F_IMPORTAR& p_Objeto) = 0;

    // Once for every accepted record, in file order, except one that the previous call imported
    // along with its own. p_Datos: as for booValidar. p_colDatosSiguiente, p_strEntidadSiguiente:
    // the same of the next record (empty for the last). p_boolSiguienteTratado (false on entry):
    // true when the next record was imported with this one, which is then not handed over.
    // p_booReemplazar: the user chose to replace the records that depend on existing ones.
    // p_booImportable is always true. p_colErrores (empty on entry): every text added is listed
    // for the user. False when the record could not be imported.
    virtual bool booImportar(Plataforma::Coleccion& p_Datos, const QString& p_strObjeto,
                             Plataforma::Coleccion& p_colDatosSiguiente, QString& p_strEntidadSiguiente,
                             bool& p_boolSiguienteTratado, bool& p_booReemplazar, bool p_booImportable,
                             Plataforma::Coleccion& p_colErrores) = 0;
};

} // namespace ZJ05_GESIMPORTACION

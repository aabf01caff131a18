import Bandwise.Skins

RecorderKey {
    objectName: "recordButton"
    iconName: "fiber_manual_record"
    faceColor: Theme.card
    baseColor: Theme.outline
    upColor: Theme.record
    overColor: Theme.recordHover
    downColor: Theme.recordPressed
}

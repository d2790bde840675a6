// placeholder until the evaluation lands

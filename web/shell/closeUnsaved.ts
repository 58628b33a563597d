// The question asked when the program is to end while the writer's text is not stored.
import type { AskToGoOnUnsaved } from './exitHandshake';
import { Router } from './router';

export const askToCloseUnsaved: AskToGoOnUnsaved = (close, stay) =>
  Router.openAlert({
    title: '内容尚未保存',
    content: '本地数据保存失败，关闭后未保存的内容将丢失，仍要关闭吗？',
    cancelTitle: '取消',
    submitTitle: '仍要关闭',
    danger: true,
    cancel: stay,
    submit: close,
  });
